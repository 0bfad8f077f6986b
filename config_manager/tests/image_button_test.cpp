/*
 * Drives the two bitmap buttons, SmallControl and FormControl, with synthetic mouse events and
 * checks their state, their pixels and the commands that reach the form. A helper sets up a save
 * button against a CommandCounter, the tests send it mouse events, and a grab of the widget is
 * compared with a rectangle cut from the source bitmap. Message texts go through a sink into one
 * list shared by the tests, so the list is emptied and the sink installed before each test and
 * taken out after it.
 */
#include <QImage>
#include <QTest>
#include <memory>

#include "button_commands.h"
#include "form_control.h"
#include "small_control.h"
#include "ui_messages.h"
#include "window_tests.h"

namespace trimset::test {
namespace {

// A stand-in for the main window that counts the commands it is asked for.
class CommandCounter : public QWidget, public ui::ButtonCommands {
   public:
    // The object name matters: the same click saves on "frm_Main" and does nothing on "frm_Other".
    explicit CommandCounter(const char* name) { setObjectName(QString::fromUtf8(name)); }
    void ExitProgram() override { ++exits; }
    void SaveSettings() override { ++saves; }
    void ResetToDefaults() override { ++resets; }
    int exits = 0;
    int saves = 0;
    int resets = 0;
};

// Lives at namespace scope so that the sink lambda can reach it without a capture. It outlasts a
// single test, which is why init() clears it.
std::vector<QString> g_button_messages;

QString MediaFile(const char* name) {
    return QStringLiteral(TRIMSET_MEDIA_DIR "/") + QString::fromUtf8(name);
}

// Builds the event at the widget's centre. `button` is the one that caused the event and `held`
// the ones down afterwards, so a press carries the left button in both and a release has it only
// in `button`. sendEvent delivers before it returns, so callers can check the state on the next
// line.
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
void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// What the button shows now, and what the given band of its bitmap holds.
QImage Shown(QWidget* button) {
    // grab() paints the widget even though it is not on screen. Both this and Band() convert to
    // RGB32 because images of different formats do not compare equal.
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Band(const QString& bitmap, QRect band) {
    return QImage(bitmap).copy(band).convertToFormat(QImage::Format_RGB32);
}

// Callers declare the form before the button, so the form is destroyed last and the pointer given
// here stays valid for the button's life. init_directDraw() comes last, once the picture and state
// are set; without it the surfaces are not ready.
std::unique_ptr<ui::SmallControl> SaveButton(QWidget* form,
                                             const QString& bitmap = MediaFile("btn_save.bmp")) {
    auto button = std::make_unique<ui::SmallControl>(QStringLiteral("Save"));
    button->resize(211, 51);
    button->set_form_name(form);
    button->set_button_type(QStringLiteral("save"));
    button->set_state(QStringLiteral("enabled"));
    button->set_btn_enabled(true);
    button->set_picture(bitmap);
    button->init_directDraw();
    return button;
}

// Three bands of 51 rows are stacked in one bitmap: rows 0-50, 51-101 and 102-152, which together
// make the 153 rows checked in the last test.
const QRect kEnabledBand(0, 0, 211, 51);
const QRect kHighlightBand(0, 51, 211, 51);
const QRect kMouseDownBand(0, 102, 211, 51);

}  // namespace

void ImageButtonTest::init() {
    g_button_messages.clear();
    // Keeps just the text; the first string and the icon are dropped.
    ui::SetMessageSink([](const QString&, const QString& text, QMessageBox::Icon) {
        g_button_messages.push_back(text);
    });
}

void ImageButtonTest::cleanup() { ui::SetMessageSink({}); }

void ImageButtonTest::bandsFollowEnterPressReleaseLeave() {
    CommandCounter form("frm_Main");
    auto button = SaveButton(&form);
    const QString bitmap = MediaFile("btn_save.bmp");
    // The steps run in order on one button, each starting from the state the one before left.
    // After a release the button goes back to "enabled", and it takes a Leave before a Move
    // highlights it again.
    const struct {
        void (*action)(QWidget*);
        const char* state;
        QRect band;
    } steps[] = {
        {Move, "highlight", kHighlightBand},
        {Press, "mouse_down", kMouseDownBand},
        {Release, "enabled", kEnabledBand},
        {Move, "enabled", kEnabledBand},  // pointer stays: no highlight
        {Leave, "enabled", kEnabledBand},
        {Move, "highlight", kHighlightBand},
        {Leave, "enabled", kEnabledBand},
    };
    QCOMPARE(Shown(button.get()), Band(bitmap, kEnabledBand));
    for (const auto& step : steps) {
        step.action(button.get());
        QCOMPARE(button->state(), QString::fromUtf8(step.state));
        QCOMPARE(Shown(button.get()), Band(bitmap, step.band));
        QCOMPARE(button->source_rect(), step.band);
    }
    // One press and release in the sequence gives one save; the moves and leaves add none.
    QCOMPARE(form.saves, 1);
    // A state without a band keeps the band shown last.
    button->set_state(QStringLiteral("pressed"));
    QCOMPARE(Shown(button.get()), Band(bitmap, kEnabledBand));
    QVERIFY(g_button_messages.empty());
}

void ImageButtonTest::disabledButtonIgnoresTheMouse() {
    CommandCounter form("frm_Main");
    auto button = SaveButton(&form);
    // The enabled flag and the state string are separate: with the flag off, the state still reads
    // "enabled" and no event changes it.
    button->set_btn_enabled(false);
    const QImage before = Shown(button.get());
    for (auto action : {Move, Press, Release, DoubleClick, Leave}) {
        action(button.get());
        QCOMPARE(button->state(), QStringLiteral("enabled"));
        QCOMPARE(Shown(button.get()), before);
    }
    QCOMPARE(form.saves, 0);
}

void ImageButtonTest::clicksRunOnlyTheirOwnCommandOnTheMainWindow() {
    // All three counters are compared in each case, so a click that runs the wrong command fails
    // as well as one that runs none. "close" is not a command for this kind of button, even on the
    // main form.
    const struct {
        const char* form_name;
        const char* type;
        int exits, saves, resets;
    } cases[] = {
        {"frm_Main", "exit", 1, 0, 0},  {"frm_Main", "save", 0, 1, 0},
        {"frm_Main", "reset", 0, 0, 1}, {"frm_Main", "close", 0, 0, 0},
        {"frm_Other", "save", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new form for each case starts the counters from zero.
        CommandCounter form(c.form_name);
        auto button = SaveButton(&form);
        button->set_button_type(QString::fromUtf8(c.type));
        Move(button.get());
        // The highlight appears on "frm_Other" too: the form's name decides about the command, not
        // about the drawing.
        QCOMPARE(button->state(), QStringLiteral("highlight"));
        Press(button.get());
        Release(button.get());
        QCOMPARE(form.exits, c.exits);
        QCOMPARE(form.saves, c.saves);
        QCOMPARE(form.resets, c.resets);
    }
}

void ImageButtonTest::doubleClickRunsTheCommandAgain() {
    CommandCounter form("frm_Main");
    auto button = SaveButton(&form);
    // Qt reports a double click as press, release, double click, release. The third event stands
    // in for the second press, so a button that ignored it would save once instead of twice.
    Press(button.get());
    Release(button.get());
    DoubleClick(button.get());
    Release(button.get());
    QCOMPARE(form.saves, 2);
    QCOMPARE(button->state(), QStringLiteral("enabled"));
}

void ImageButtonTest::paintingBeforeSetUpDrawsNothing() {
    ui::SmallControl small(QStringLiteral("Save"));
    small.resize(211, 51);
    small.set_picture(MediaFile("btn_save.bmp"));
    small.set_state(QStringLiteral("enabled"));
    // Picture and state are set but init_directDraw() is not called, so the pixel near the middle
    // is the plain green fill and not the bitmap. FormControl below fills with red instead, and
    // neither reports an error.
    QVERIFY(!small.surfaces_ready());
    QCOMPARE(Shown(&small).pixelColor(100, 25), QColor(0, 0xC0, 0));
    ui::FormControl close;
    close.resize(18, 18);
    QCOMPARE(Shown(&close).pixelColor(9, 9), QColor(0xFF, 0, 0));
    QVERIFY(g_button_messages.empty());
}

void ImageButtonTest::closeButtonBandsAndExit() {
    CommandCounter form("frm_Main");
    ui::FormControl close;
    close.resize(18, 18);
    close.set_form_name(&form);
    close.set_button_type(QStringLiteral("close"));
    close.set_picture(MediaFile("btn_close.bmp"));
    // This button rests in "up", where the save button rests in "enabled".
    close.set_state(QStringLiteral("up"));
    close.init_directDraw();
    const QString bitmap = MediaFile("btn_close.bmp");
    // The bands start at rows 0, 20 and 40 but are 18 high, leaving two unused rows between them.
    QCOMPARE(Shown(&close), Band(bitmap, QRect(0, 0, 18, 18)));
    Move(&close);
    QCOMPARE(Shown(&close), Band(bitmap, QRect(0, 20, 18, 18)));
    Press(&close);
    QCOMPARE(Shown(&close), Band(bitmap, QRect(0, 40, 18, 18)));
    // The exit runs on the release, not on the press.
    QCOMPARE(form.exits, 0);
    Release(&close);
    QCOMPARE(close.state(), QStringLiteral("up"));
    QCOMPARE(form.exits, 1);
    // Unlike the save button, a double click here does not run the command a second time.
    DoubleClick(&close);
    Release(&close);
    QCOMPARE(form.exits, 1);
}

void ImageButtonTest::aBitmapWithoutTheBandReportsOnce() {
    QTemporaryDir folder;
    const QString short_bitmap = folder.filePath("short.bmp");
    // Keeps just the first 51 rows, so the enabled band is there and the highlight band, starting
    // at row 51, lies outside the picture.
    QVERIFY(QImage(MediaFile("btn_save.bmp")).copy(kEnabledBand).save(short_bitmap, "BMP"));
    CommandCounter form("frm_Main");
    auto button = SaveButton(&form, short_bitmap);
    Shown(button.get());
    QVERIFY(g_button_messages.empty());
    Move(button.get());
    // Two paints of the missing band must still give one message.
    Shown(button.get());
    Shown(button.get());
    // Runs the event loop while waiting, so the message may arrive after the paint that caused it.
    // The text is compared whole, and it names FormControl although the button is a SmallControl.
    QTRY_COMPARE(g_button_messages.size(), size_t(1));
    QCOMPARE(g_button_messages[0],
             QStringLiteral("We have an error in redraw_screen sub, FormControl.ocx"));
}

void ImageButtonTest::picturesHaveTheSizesOfTheirBands() {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"Main_BG.bmp", {800, 600}},  {"btn_reset.bmp", {211, 153}}, {"btn_save.bmp", {211, 153}},
        {"btn_exit.bmp", {211, 153}}, {"btn_close.bmp", {18, 58}},
    };
    // A file that cannot be loaded gives a null image of size 0 x 0, so a missing picture fails
    // here too. The close bitmap needs 40 + 18 = 58 rows.
    for (const auto& picture : pictures)
        QCOMPARE(QImage(MediaFile(picture.name)).size(), picture.size);
}

}  // namespace trimset::test
