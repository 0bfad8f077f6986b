/*
 * Sends made-up mouse events to ImageButton widgets and compares the pixels they paint with the
 * matching band of the bitmap. Events are delivered directly through sendEvent and handled before
 * it returns, so state and picture can be checked at once. A button needs its size, its picture
 * and then init_directDraw before it shows a band. Error reports go to a sink that collects them
 * in g_button_messages.
 */
#include "image_button.h"

#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "aircraft_files.h"
#include "qtest_dpi_main.h"
#include "ui_messages.h"

namespace trimset::test {

// Qt Test runs each private slot as a test, except init and cleanup, which it calls before and
// after every one. Q_OBJECT in a source file is why the moc output is included at the end.
class ImageButtonTest : public QObject {
    Q_OBJECT

   private slots:
    void init();
    void cleanup();
    void bandsFollowEnterPressReleaseLeave();
    void disabledButtonIgnoresTheMouse();
    void aClickIsAPressAndAReleaseOnTheButton();
    void aHeldPressShowsPressedOnlyOverTheButton();
    void doubleClickRunsTheCommandAgain();
    void paintingBeforeSetUpDrawsNothing();
    void closeButtonBandsAndExit();
    void aBitmapWithoutTheBandReportsOnce();
    void picturesHaveTheSizesOfTheirBands();
};

namespace {

using ui::ImageButton;

// Shared by all tests and filled by the sink; init empties it so that no test sees the messages of
// another.
std::vector<QString> g_button_messages;

// A picture the build drew, by its place in the aircraft folder.
QString MediaFile(std::string_view in_aircraft) {
    const QString name = QFileInfo(QString::fromUtf8(
                                       in_aircraft.data(), static_cast<qsizetype>(in_aircraft.size())))
                             .fileName();
    return QStringLiteral(TRIMSET_MEDIA_DIR "/") + name;
}

// `button` is the one that caused the event and `held` the ones down afterwards. A release
// therefore names the left button but holds none, and a move names none.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPoint at = widget->rect().center();
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
void Move(QWidget* w) { SendMouse(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }
void Press(QWidget* w) { SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); }
void Release(QWidget* w) { SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }
void DoubleClick(QWidget* w) {
    SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
}
// A move with the left button held, to `at` inside the button or away from it.
void MoveHeld(QWidget* widget, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// What the button shows now, and what the given band of its bitmap holds.
QImage Shown(QWidget* button) {
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Band(const QString& bitmap, QRect band) {
    return QImage(bitmap).copy(band).convertToFormat(QImage::Format_RGB32);
}

// The widget is given the size of one band, so a grab can be compared with a band pixel by pixel
// without scaling.
std::unique_ptr<ImageButton> SaveButton(const QString& bitmap = MediaFile(media_path::kSaveButton)) {
    auto button = std::make_unique<ImageButton>(ButtonKind::Push, QStringLiteral("Save"));
    button->resize(211, 51);
    button->set_picture(bitmap);
    button->init_directDraw();
    return button;
}

// The bands lie one below another without a gap: 51 rows each, starting at 0, 51 and 102, in a
// bitmap of 153 rows.
const QRect kNormalBand(0, 0, 211, 51);
const QRect kHoverBand(0, 51, 211, 51);
const QRect kPressedBand(0, 102, 211, 51);

}  // namespace

void ImageButtonTest::init() {
    g_button_messages.clear();
    ui::SetMessageSink([](const QString&, const QString& text, QMessageBox::Icon) {
        g_button_messages.push_back(text);
    });
}

// An empty sink takes the collecting one out again, so it does not outlive the test.
void ImageButtonTest::cleanup() { ui::SetMessageSink({}); }

void ImageButtonTest::bandsFollowEnterPressReleaseLeave() {
    auto button = SaveButton();
    QSignalSpy clicks(button.get(), &ImageButton::clicked);
    const QString bitmap = MediaFile(media_path::kSaveButton);
    const struct {
        void (*action)(QWidget*);
        ButtonState state;
        QRect band;
    } steps[] = {
        {Move, ButtonState::Hover, kHoverBand},
        {Press, ButtonState::Pressed, kPressedBand},
        {Release, ButtonState::Normal, kNormalBand},
        {Move, ButtonState::Normal, kNormalBand},  // pointer stays: no highlight
        {Leave, ButtonState::Normal, kNormalBand},
        {Move, ButtonState::Hover, kHoverBand},
        {Leave, ButtonState::Normal, kNormalBand},
    };
    // Checked before any event, so that the first step is known to start from the normal band.
    QCOMPARE(Shown(button.get()), Band(bitmap, kNormalBand));
    for (const auto& step : steps) {
        step.action(button.get());
        QVERIFY(button->state() == step.state);
        QCOMPARE(Shown(button.get()), Band(bitmap, step.band));
        QCOMPARE(button->source_rect(), step.band);
    }
    // The whole sequence holds one press with its release; the moves and leaves around it must add
    // no click.
    QCOMPARE(clicks.count(), 1);
    QVERIFY(g_button_messages.empty());
}

void ImageButtonTest::disabledButtonIgnoresTheMouse() {
    auto button = SaveButton();
    QSignalSpy clicks(button.get(), &ImageButton::clicked);
    button->setEnabled(false);
    // Taken after disabling, so the comparison is with the disabled look, whatever that is.
    const QImage before = Shown(button.get());
    for (auto action : {Move, Press, Release, DoubleClick, Leave}) {
        action(button.get());
        QVERIFY(button->state() == ButtonState::Normal);
        QCOMPARE(Shown(button.get()), before);
    }
    QCOMPARE(clicks.count(), 0);
}

void ImageButtonTest::aClickIsAPressAndAReleaseOnTheButton() {
    auto button = SaveButton();
    QSignalSpy clicks(button.get(), &ImageButton::clicked);
    // A release without a press on the button, or away from it, is no click.
    Release(button.get());
    QCOMPARE(clicks.count(), 0);
    Press(button.get());
    // x = 300 lies beyond the button's width of 211, while y = 25 is within its height. The
    // Release helper cannot be used here, as it aims at the centre.
    QMouseEvent away(QEvent::MouseButtonRelease, QPointF(300, 25), QPointF(300, 25), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button.get(), &away);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(button->state() == ButtonState::Normal);
    Press(button.get());
    Release(button.get());
    QCOMPARE(clicks.count(), 1);
}

void ImageButtonTest::aHeldPressShowsPressedOnlyOverTheButton() {
    auto button = SaveButton();
    QSignalSpy clicks(button.get(), &ImageButton::clicked);
    const QString bitmap = MediaFile(media_path::kSaveButton);
    const QPoint over = button->rect().center();
    const QPoint away(300, 25);
    const struct {
        QPoint held_at;
        ButtonState state;
        QRect band;
    } moves[] = {
        {away, ButtonState::Normal, kNormalBand},
        {over, ButtonState::Pressed, kPressedBand},
        {away, ButtonState::Normal, kNormalBand},
        {over, ButtonState::Pressed, kPressedBand},
    };
    Move(button.get());
    Press(button.get());
    // The press is never let go between these moves, so coming back shows Pressed again and not
    // Hover.
    for (const auto& move : moves) {
        MoveHeld(button.get(), move.held_at);
        QVERIFY(button->state() == move.state);
        QCOMPARE(Shown(button.get()), Band(bitmap, move.band));
    }
    // The last held move was over the button and Release aims at its centre, so this counts as a
    // click in spite of the trips away.
    Release(button.get());
    QVERIFY(button->state() == ButtonState::Normal);
    QCOMPARE(clicks.count(), 1);
}

void ImageButtonTest::doubleClickRunsTheCommandAgain() {
    auto button = SaveButton();
    QSignalSpy clicks(button.get(), &ImageButton::clicked);
    Press(button.get());
    Release(button.get());
    // Qt reports the second press of a double click as a double click event in place of a press,
    // so the real order is press, release, double click, release.
    DoubleClick(button.get());
    Release(button.get());
    // One click comes from the first press and release and one from the double click with its
    // release. Counting after the last release also shows that it adds no third.
    QCOMPARE(clicks.count(), 2);
    QVERIFY(button->state() == ButtonState::Normal);
}

void ImageButtonTest::paintingBeforeSetUpDrawsNothing() {
    ImageButton small(ButtonKind::Push, QStringLiteral("Save"));
    small.resize(211, 51);
    small.set_picture(MediaFile(media_path::kSaveButton));
    QVERIFY(!small.surfaces_ready());
    // Without init_directDraw the picture is not used, although it has been set: a push button
    // shows plain green and a close button plain red, and no error is reported.
    QCOMPARE(Shown(&small).pixelColor(100, 25), QColor(0, 0xC0, 0));
    ImageButton close(ButtonKind::Close, QStringLiteral("x"));
    close.resize(18, 18);
    QCOMPARE(Shown(&close).pixelColor(9, 9), QColor(0xFF, 0, 0));
    QVERIFY(g_button_messages.empty());
}

void ImageButtonTest::closeButtonBandsAndExit() {
    ImageButton close(ButtonKind::Close, QStringLiteral("x"));
    QSignalSpy clicks(&close, &ImageButton::clicked);
    close.resize(18, 18);
    close.set_picture(MediaFile(media_path::kCloseButton));
    close.init_directDraw();
    const QString bitmap = MediaFile(media_path::kCloseButton);
    QCOMPARE(Shown(&close), Band(bitmap, QRect(0, 0, 18, 18)));
    Move(&close);
    // The close button's bands are 18 rows high but start 20 rows apart, at 0, 20 and 40, so two
    // rows between them are never shown.
    QCOMPARE(Shown(&close), Band(bitmap, QRect(0, 20, 18, 18)));
    Press(&close);
    QCOMPARE(Shown(&close), Band(bitmap, QRect(0, 40, 18, 18)));
    // The press alone must not count, as the click belongs to the release.
    QCOMPARE(clicks.count(), 0);
    Release(&close);
    QVERIFY(close.state() == ButtonState::Normal);
    QCOMPARE(clicks.count(), 1);
    // A double click is not a second click of the close button.
    DoubleClick(&close);
    Release(&close);
    QCOMPARE(clicks.count(), 1);
}

void ImageButtonTest::aBitmapWithoutTheBandReportsOnce() {
    QTemporaryDir folder;
    const QString short_bitmap = folder.filePath("short.bmp");
    // Keeps only the first 51 rows, so the normal band can be painted but the hover band, starting
    // at row 51, is missing.
    QVERIFY(QImage(MediaFile(media_path::kSaveButton)).copy(kNormalBand).save(short_bitmap, "BMP"));
    auto button = SaveButton(short_bitmap);
    Shown(button.get());
    QVERIFY(g_button_messages.empty());
    Move(button.get());
    Shown(button.get());
    // Painted a second time on purpose: the band is still missing, and the report must not be
    // repeated.
    Shown(button.get());
    // Waits with the event loop running, so a report that is delivered later, and not during the
    // paint, is collected too.
    QTRY_COMPARE(g_button_messages.size(), size_t(1));
    QCOMPARE(g_button_messages[0],
             QStringLiteral("We have an error in redraw_screen sub, FormControl.ocx"));
}

void ImageButtonTest::picturesHaveTheSizesOfTheirBands() {
    // The heights follow from the bands: 3 * 51 = 153 for the large buttons and 40 + 18 = 58 for
    // the close button. A picture that fails to load has an empty size and fails here as well.
    const struct {
        std::string_view name;
        QSize size;
    } pictures[] = {
        {media_path::kBackground, {800, 600}},   {media_path::kResetButton, {211, 153}},
        {media_path::kSaveButton, {211, 153}},   {media_path::kExitButton, {211, 153}},
        {media_path::kCloseButton, {18, 58}},
    };
    for (const auto& picture : pictures)
        QCOMPARE(QImage(MediaFile(picture.name)).size(), picture.size);
}

}  // namespace trimset::test

TRIMSET_QTEST_MAIN(trimset::test::ImageButtonTest)
#include "image_button_qtest.moc"
