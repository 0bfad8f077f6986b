/*
 * Drives the real main window through Qt Test against throwaway aircraft folders and checks both
 * what it shows and what it writes to disk. A test prepares a WindowAircraft, opens the window on
 * it, acts through key and mouse events on controls found by object name, then compares labels,
 * pixels, recorded messages and file bytes. Message boxes are diverted into the shared g_messages
 * list by init and given back by cleanup, so a test can count and read them. Centre of gravity
 * expectations come from a second form, built by CoreAfter on the same folder and fed the same
 * entries. The folder object has to outlive the windows opened on it, because its destructor
 * deletes the files.
 */
#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "frm_main.h"
#include "image_button.h"
#include "label_view.h"
#include "qtest_dpi_main.h"
#include "trimset_form.h"
#include "ui_messages.h"
#include "windows_colour.h"

namespace trimset::test {

// An aircraft folder with the program's pictures and the given files.
class WindowAircraft {
   public:
    WindowAircraft();
    // The absolute folder. OpenWindow and CoreAfter start from it, and several tests check that a
    // message box text does not contain it.
    QString path() const { return folder_.path(); }
    // Takes a path relative to the folder, creates missing parent folders and replaces an existing
    // file completely. Failure ends the program, since checks on a half-built folder would mean
    // nothing.
    void Write(const QString& relative, const QByteArray& bytes) const;
    // Gives the raw bytes. A missing file reads as an empty array, so this alone cannot tell a
    // missing file from an empty one; Snapshot can, because it lists the files that exist.
    QByteArray Read(const QString& relative) const;
    // The result of the removal is ignored, so removing a file that is not there passes silently.
    void Remove(const QString& relative) const;
    // Every file with its bytes.
    QMap<QString, QByteArray> Snapshot() const;

   private:
    // Creates a uniquely named folder and deletes it with its contents on destruction. Declare the
    // aircraft before the window in a test, so that the window is destroyed first.
    QTemporaryDir folder_;
};

// Qt Test finds the private slots through the meta object and runs them as tests, with init before
// and cleanup after each one. The tests build their own folder and window, so none depends on
// files left by another.
class WindowTest : public QObject {
    Q_OBJECT

   private slots:
    void init();
    void cleanup();
    void layoutKeepsItsPixelSizes();
    void startUpFillsEveryControlBeforeShowing();
    void typingKeepsTheTextUntilTheEntryEnds();
    void anUnreadableEntryKeepsTheStoredWeightExactly();
    void theOptionStaysWhenItsFileCannotBeCopied();
    void focusSelectsTheWholeText();
    void unitCheckBoxSwitchesWhatIsShown();
    void flashTimerTogglesTotalAndMessage();
    void draggingWithTheLeftButtonOnly();
    void exitWritesNothing();
    void eachImageButtonRunsItsOwnCommand();
    void saveAndResetThroughTheButtons();
    void failedSaveSaysWhichFiles();
    void aHandEditedPanelIsKeptAndTheMessageSaysWhere();
    void aFolderWithoutAircraftCfgSaysSoOnTheForm();
    void missingPicturesAreNamedAndButtonsStillWork();
    void cgLineAndPointComeFromTheCore();
    void cgLineBlinksOutsideItsLimits();
    void cgNotAvailableDrawsNoPoint();
};

namespace {

using trimset::ui::FrmMain;

// The two panels differ only in pixel_size, 1024 against 512, so that value alone tells which one
// ended up in Panel.cfg. Line ends are written out as \r\n because several tests compare the saved
// file byte for byte.
const QByteArray kPanelHigh =
    "[Window Titles]\r\nWindow00=Main Panel\r\n\r\n[Vcockpit01]\r\npixel_size=1024,1024\r\n";
const QByteArray kPanelLow =
    "[Window Titles]\r\nWindow00=Main Panel\r\n\r\n[Vcockpit01]\r\npixel_size=512,512\r\n";

QByteArray AircraftCfg(const char* pilot, const char* pax1, const char* pax2, const char* pax3,
                       const char* baggage) {
    // The explicit QByteArray makes the chain of + work, since two plain string literals cannot be
    // added. The baggage line has two spaces instead of a comma before its name, unlike the other
    // four, so the window is started with both forms.
    return QByteArray(
               "[fltsim.0]\r\ntitle=Q580T "
               "Fennick\r\n\r\n[Weight_and_Balance]\r\nmax_gross_weight=2450\r\n") +
           "station_load.0=" + pilot + ", 0, -1.5, -1, Pilot\r\n" + "station_load.1=" + pax1 +
           ", 0, 1.5, -1, co-pilot\r\n" + "station_load.2=" + pax2 +
           ", -2.2, -1, -1, passenger\r\n" + "station_load.3=" + pax3 +
           ", -2.2, 1, -1, passenger\r\n" + "station_load.4=" + baggage +
           ", -4.2, 0, -1  baggage\r\n";
}

// One recorded message box. The icon passed to the sink is dropped, so no test here can check it.
struct Message {
    QString caption;
    QString text;
};

// What the window said, instead of modal boxes.
std::vector<Message> g_messages;

// Looks through the whole tree of children for a control that has both the name and the type. A
// wrong name or a wrong type stops the program at once with the name, instead of a null pointer
// crash later. The window keeps ownership of the result, which dies with it.
template <typename Control>
Control* Find(QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QString::fromUtf8(name));
    if (!control) qFatal("no control %s", name);
    return control;
}

// Sends the event straight to the widget and returns once it has been handled. The button argument
// is the one that changed, held is the set still down afterwards: a left press is Left and Left,
// its release Left and NoButton. The global position is worked out at the time of the call, so
// after the window has moved the same local point gives another global one.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Moves to the centre before pressing, as a real pointer has to arrive first. Because the events
// are handled synchronously, whatever the button's command did, messages and file writes included,
// can be checked on the next line.
void Click(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    SendMouse(widget, QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
}

// Opens the window by the program's own start-up function and lets pending events run, so that
// layout and painting are done before a test looks. A window that is not exposed in time gives a
// warning and the test goes on.
std::unique_ptr<FrmMain> OpenWindow(const WindowAircraft& aircraft) {
    auto window =
        trimset::ui::Main(AircraftFolder(std::filesystem::path(aircraft.path().toStdString())));
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    QCoreApplication::processEvents();
    return window;
}

// Types key by key over the selected text and ends the entry with Enter.
void TypeInto(QLineEdit* box, const QString& keys) {
    // With the whole text selected the first key replaces the old number. Without this step,
    // typing 74 into a box holding 175 would add to the old digits.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

QByteArray SampleAircraftCfg() {
    QFile file(QStringLiteral(TRIMSET_SAMPLE_AIRCRAFT "/Aircraft.cfg"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no sample Aircraft.cfg");
    return file.readAll();
}

// The core's own form over the same folder, given the same finished entries
// as the window: what the window must show.
TrimsetForm CoreAfter(const WindowAircraft& aircraft,
                      const std::vector<std::pair<Station, const char*>>& entries) {
    // Reads the files as they are on disk now. Anything changed in the window but not yet saved is
    // unknown to this form, which is why the caller has to repeat the typed entries here.
    TrimsetForm form(AircraftFolder(std::filesystem::path(aircraft.path().toStdString())));
    form.ReadAircraft();
    form.MarkShown();
    // An entry takes two calls, the new text and then its end, in the order the boxes were filled
    // in the window.
    for (const auto& [station, text] : entries) {
        form.BoxTextChanged(station, text);
        form.EntryFinished(station);
    }
    return form;
}

// The window's pixel at the centre of the loading's dot, as the core places it.
QColor PointPixel(QWidget* window, const CgDescription& cg) {
    // Without a dot there is no pixel to read, so a description lacking one stops the program.
    // Tests expecting no dot use EnvelopeViewOf directly.
    const auto view = EnvelopeViewOf(cg);
    if (!view || !view->point) qFatal("the core places no point");
    // The picture is read at the window's own coordinates, which fits as long as one window pixel
    // is one picture pixel. Passing an older CgDescription reads the place where the dot used to
    // be in the window as it looks now.
    const QImage shot = window->grab().toImage();
    return shot.pixelColor(view->point->left + view->point->width / 2,
                           view->point->top + view->point->height / 2);
}

}  // namespace

WindowAircraft::WindowAircraft() {
    QDir media(QStringLiteral(TRIMSET_MEDIA_DIR));
    // QFile::copy does not create folders, so Media has to exist before the pictures are copied
    // into it.
    QDir(folder_.path()).mkpath("Media");
    for (const QString& name : media.entryList(QDir::Files)) {
        QFile::copy(media.filePath(name), folder_.filePath("Media/" + name));
    }
    // The starting loads add up to 335 lbs. Tests that need other weights overwrite this file
    // before opening the window, because the window reads it at start-up.
    Write("Aircraft.cfg", AircraftCfg("175", "120", "0", "0", "40"));
    // This is the high panel followed by the program's own section, the same bytes a save with
    // these options produces. The start state therefore counts as unedited.
    Write("Panel/Panel.cfg",
          kPanelHigh + "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
    Write("Panel/PanelOptions/panel_hi_res.cfg", kPanelHigh);
    Write("Panel/PanelOptions/panel_low_res.cfg", kPanelLow);
    // The length 6 is given because the bytes contain a zero: built from the plain literal, the
    // array would stop after AIR0 and lose the last two bytes.
    Write("Panel/PanelOptions/U4_Dorvan_580_0.air", QByteArray("AIR0\0\1", 6));
    Write("Panel/PanelOptions/U4_Dorvan_580_1.air", QByteArray("AIR1\0\2", 6));
    // Holds the same bytes as the _0 option file, in step with UseSpinnable=0 in Panel.cfg. A test
    // can tell which flight file was copied by comparing with AIR0 or AIR1.
    Write("U4_Dorvan_580.air", QByteArray("AIR0\0\1", 6));
    Write("Model/Model.cfg", "[models]\r\nnormal=U4_Dorvan_580\r\n");
}

void WindowAircraft::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = folder_.filePath(relative);
    // Opening a file for writing does not create its folder, so Panel/PanelOptions and the like
    // are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

QByteArray WindowAircraft::Read(const QString& relative) const {
    QFile file(folder_.filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WindowAircraft::Remove(const QString& relative) const {
    QFile::remove(folder_.filePath(relative));
}

// The keys are paths relative to the folder and the map is ordered, so two snapshots are equal
// exactly when the same files hold the same bytes. An added, removed or changed file shows up; an
// empty folder does not.
QMap<QString, QByteArray> WindowAircraft::Snapshot() const {
    QMap<QString, QByteArray> files;
    // Hidden files are included so that a stray temporary or backup file cannot slip past the
    // comparison.
    QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder_.path()).relativeFilePath(path)] =
            Read(QDir(folder_.path()).relativeFilePath(path));
    }
    return files;
}

// Runs before each test function. Without the sink a modal box would wait for an answer inside the
// synchronous click, and the test would hang there.
void WindowTest::init() {
    g_messages.clear();
    ui::SetMessageSink([](const QString& caption, const QString& text, QMessageBox::Icon) {
        g_messages.push_back({caption, text});
    });
}

// Qt Test calls this even when the test returned early on a failed check, so the sink does not
// stay in place for whatever follows.
void WindowTest::cleanup() { ui::SetMessageSink({}); }

// Compares a table of controls with fixed pixel rectangles, font sizes and texts. The same numbers
// must hold at whatever screen resolution the test program was started with.
void WindowTest::layoutKeepsItsPixelSizes() {
    // Makes sure the requested resolution is really in force. Otherwise the sizes below would pass
    // without having been tried at it.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), qreal(g_requested_dpi));
    WindowAircraft aircraft;
    auto window = OpenWindow(aircraft);
    QCOMPARE(window->objectName(), QStringLiteral("frm_Main"));
    QCOMPARE(window->size(), QSize(800, 600));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->windowTitle(), QStringLiteral("Configuration Manager for Q580T Fennick"));

    // Rectangles are relative to the control's parent widget, not always to the window. A null
    // text means that the text is not compared in this row.
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
        int font_pixels;
        bool bold;
    } rows[] = {
        {"Label1", {250, 62, 503, 44}, nullptr, 11, false},
        {"lbl_LoadManager", {249, 229, 132, 17}, "Load Manager:", 11, true},
        {"chk_Weight", {248, 257, 203, 16}, "Check to Show/Enter Weight as kgs", 11, false},
        {"lbl_Pilot", {248, 288, 116, 17}, "Pilot Weight", 13, false},
        {"lbl_Baggage", {248, 408, 116, 17}, "Baggage Weight", 13, false},
        {"txt_Pilot", {381, 284, 42, 24}, nullptr, 13, false},
        {"txt_Baggage", {381, 404, 42, 24}, nullptr, 13, false},
        {"lbl_Weight3", {432, 348, 20, 17}, "lbs", 13, false},
        {"lbl_TW", {238, 482, 134, 17}, "Total Weight:", 11, true},
        {"lbl_TotalWeight", {381, 480, 62, 17}, nullptr, 13, true},
        {"lbl_CG", {238, 500, 222, 17}, "CG: not available", 11, true},
        {"txt_maxweight",
         {243, 518, 197, 31},
         "Over max takeoff weight you will need to offload fuel",
         11,
         true},
        {"lbl_View", {478, 207, 215, 17}, "Select Special Configuration Options:", 11, true},
        {"Frame2", {477, 333, 274, 79}, nullptr, 13, false},
        {"opt_Air_Spin", {12, 48, 251, 17}, "Use Spinnable Flight Dynamics", 13, false},
        {"opt_Model_NoPants", {12, 25, 251, 17}, "Aircraft Model with No Wheel Pants", 13, false},
        {"btn_Reset", {10, 210, 211, 51}, nullptr, 13, false},
        {"btn_Exit", {10, 350, 211, 51}, nullptr, 13, false},
        {"btn_Close", {776, 10, 18, 18}, nullptr, 13, false},
        {"txt_cgwarning", {477, 519, 274, 28}, nullptr, 11, true},
        {"cg_Envelope", {8, 420, 214, 172}, nullptr, 13, false},
    };
    for (const auto& row : rows) {
        QWidget* control = Find<QWidget>(window.get(), row.name);
        QCOMPARE(control->geometry(), row.geometry);
        // QFontInfo reports the font really in use, in pixels, where the requested font might only
        // carry a point size that grows with the screen resolution.
        QCOMPARE(QFontInfo(control->font()).pixelSize(), row.font_pixels);
        QCOMPARE(control->font().bold(), row.bold);
        if (!row.text) continue;
        // Text is read from labels and from buttons, which include check boxes and radio buttons.
        // For another kind of control a text in the table would be passed over without a check.
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), QString::fromUtf8(row.text));
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), QString::fromUtf8(row.text));
    }
    QCOMPARE(Find<QWidget>(window.get(), "btn_Save")->toolTip(),
             QStringLiteral("Save your settings"));
    QCOMPARE(Find<QWidget>(window.get(), "btn_Exit")->toolTip(),
             QStringLiteral("Exit Tune-o-Rama"));
    QCOMPARE(Find<QLineEdit>(window.get(), "txt_Pax1")->alignment(), Qt::AlignCenter);
    // A label's alignment also carries a vertical flag, so the horizontal part is masked out
    // before comparing.
    QCOMPARE(Find<QLabel>(window.get(), "lbl_AEW")->alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    QCOMPARE(Find<QLabel>(window.get(), "lbl_TotalWeight")->palette().color(QPalette::WindowText),
             QColor(0, 0x80, 0));
    QCOMPARE(Find<QLabel>(window.get(), "lbl_Pilot")->palette().color(QPalette::WindowText),
             QColor(0x40, 0, 0));
    QCOMPARE(Find<QWidget>(window.get(), "opt_VC_High")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Find<QTimer>(window.get(), "tmr_FlashWeight")->interval(), 200);
    QVERIFY(g_messages.empty());
}

// Builds the form directly instead of calling OpenWindow, because the point is that the controls
// are already filled after ReadAircraft while the window is still hidden. The options are the
// opposite of the default folder's, so a control left at its initial state would be noticed.
void WindowTest::startUpFillsEveryControlBeforeShowing() {
    WindowAircraft aircraft;
    aircraft.Write("Aircraft.cfg", AircraftCfg("180", "168.6", "0", "0", "20"));
    aircraft.Write("Panel/Panel.cfg",
                   kPanelLow + "[ConfigurationManager]\r\nUseKilograms=1\r\nUseSpinnable=1\r\n");
    aircraft.Write("Model/Model.cfg", "[models]\r\nnormal=U4_Dorvan_580_WP\r\n");
    FrmMain window(AircraftFolder(std::filesystem::path(aircraft.path().toStdString())));
    window.ReadAircraft();
    QVERIFY(!window.isVisible());
    // With 2.2046 lbs to the kilogram, 180 / 2.2046 = 81.6 shows as 82, 168.6 gives 76.5 (76.48)
    // and shows as 76, and 20 gives 9.07 and shows as 9.
    QCOMPARE(Find<QLineEdit>(&window, "txt_Pilot")->text(), QStringLiteral("82"));
    QCOMPARE(Find<QLineEdit>(&window, "txt_Pax1")->text(), QStringLiteral("76"));
    QCOMPARE(Find<QLineEdit>(&window, "txt_Pax2")->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLineEdit>(&window, "txt_Baggage")->text(), QStringLiteral("9"));
    QCOMPARE(Find<QLabel>(&window, "lbl_Weight5")->text(), QStringLiteral("kgs"));
    QCOMPARE(Find<QLabel>(&window, "lbl_AircraftEmptyWeight")->text(), QStringLiteral("748 kgs"));
    QCOMPARE(Find<QLabel>(&window, "lbl_FuelWeight")->text(), QStringLiteral("152 kgs"));
    QVERIFY(Find<QCheckBox>(&window, "chk_Weight")->isChecked());
    QVERIFY(Find<QRadioButton>(&window, "opt_VC_Low")->isChecked());
    QVERIFY(Find<QRadioButton>(&window, "opt_Air_Spin")->isChecked());
    QVERIFY(Find<QRadioButton>(&window, "opt_Model_Pants")->isChecked());
}

// Runs the table in both units and ends an entry in three ways, which must all give the same
// result. The window stays open across the cases, so a case starts from whatever the one before it
// left in the box.
void WindowTest::typingKeepsTheTextUntilTheEntryEnds() {
    // What a pilot types into a box, and what the box and the stored weight
    // hold once the entry ends, in pounds and in kilograms.
    const struct {
        // The kept number is whole, halves go to the even neighbour (12.5 gives 12, 13.5 gives 14,
        // 41.5 gives 42) and negatives become 0. Too much is cut to the station's limit: 80 lbs of
        // baggage becomes 75, which in kilograms is 34. Weights are stored in pounds, so 96 kg is
        // kept as 96 * 2.2046 = 211.6416.
        const char* box;
        Station station;
        const char* keys;
        const char* left_lbs;
        float stored_lbs;
        const char* left_kg;
        float stored_kg_as_lbs;
    } cases[] = {
        {"txt_Pilot", Station::Pilot, "-8", "0", 0.0f, "0", 0.0f},
        {"txt_Pilot", Station::Pilot, "96.5", "96", 96.0f, "96", 211.6416f},
        {"txt_Baggage", Station::Baggage, "41.5", "42", 42.0f, "34", 74.9564f},
        {"txt_Baggage", Station::Baggage, "80", "75", 75.0f, "34", 74.9564f},
        {"txt_Pax2", Station::Pax2, "-5", "0", 0.0f, "0", 0.0f},
        {"txt_Pax1", Station::Pax1, "12.5", "12", 12.0f, "12", 26.4552f},
        {"txt_Pax1", Station::Pax1, "13.5", "14", 14.0f, "14", 30.8644f},
        {"txt_Pax3", Station::Pax3, "150", "150", 150.0f, "136", 299.8256f},
        {"txt_Baggage", Station::Baggage, "35", "35", 35.0f, "34", 74.9564f},
    };
    enum class Entry { KeyByKeyThenEnter, KeyByKeyThenFocusOut, PastedThenEnter };
    for (const bool kilograms : {false, true}) {
        WindowAircraft aircraft;
        if (kilograms) {
            aircraft.Write("Panel/Panel.cfg",
                           kPanelHigh + "[ConfigurationManager]\r\nUseKilograms=1\r\n");
        }
        auto window = OpenWindow(aircraft);
        window->activateWindow();
        // Focus in and focus out reach a box only in the active window, and the end of an entry
        // depends on them.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (const auto& c : cases) {
            for (const Entry entry :
                 {Entry::KeyByKeyThenEnter, Entry::KeyByKeyThenFocusOut, Entry::PastedThenEnter}) {
                const QString keys = QString::fromUtf8(c.keys);
                const QString what = QStringLiteral("%1 into %2 (%3, entry %4)")
                                         .arg(keys, c.box, kilograms ? "kg" : "lbs")
                                         .arg(static_cast<int>(entry));
                auto* box = Find<QLineEdit>(window.get(), c.box);
                box->setFocus();
                box->selectAll();
                if (entry == Entry::PastedThenEnter) {
                    // Replaces the selected text in one step, so the box sees the whole new text
                    // at once and never a partly typed number.
                    box->insert(keys);
                } else {
                    // Each key leaves exactly what was typed so far in the box.
                    for (qsizetype typed = 1; typed <= keys.size(); ++typed) {
                        // Rounding or cutting to the limit during typing would spoil the entry.
                        // For 96.5 the box has to show 9, 96, 96. and 96.5 in turn.
                        QTest::keyClick(box, keys[typed - 1].toLatin1());
                        QVERIFY2(box->text() == keys.left(typed), qPrintable(what));
                    }
                }
                QVERIFY2(box->text() == keys, qPrintable(what));
                if (entry == Entry::KeyByKeyThenFocusOut) {
                    // Moves the focus by code, which does not toggle the check box, so the units
                    // stay the same for the next case.
                    Find<QCheckBox>(window.get(), "chk_Weight")->setFocus();
                    QVERIFY2(!box->hasFocus(), qPrintable(what));
                } else {
                    QTest::keyClick(box, Qt::Key_Return);
                }
                QVERIFY2(box->text() == (kilograms ? c.left_kg : c.left_lbs), qPrintable(what));
                const float stored = window->settings().loads.weight_lbs(c.station);
                // The small tolerance covers float rounding in the conversion. It is far below the
                // difference that a wrong rounding or a missed limit would make.
                QVERIFY2(qAbs(stored - (kilograms ? c.stored_kg_as_lbs : c.stored_lbs)) < 1e-4f,
                         qPrintable(what + QStringLiteral(": stored %1").arg(stored)));
            }
        }
    }
}

// The box shows a rounded number, so writing it back would change the weight: 140 lbs shows as 64
// kg, and 64 * 2.2046 is 141.09 lbs. An entry that is no number, or no entry at all, must leave
// the exact 140 in place.
void WindowTest::anUnreadableEntryKeepsTheStoredWeightExactly() {
    WindowAircraft aircraft;
    aircraft.Write("Aircraft.cfg", AircraftCfg("140", "168.6", "0", "0", "40"));
    aircraft.Write("Panel/Panel.cfg", kPanelHigh + "[ConfigurationManager]\r\nUseKilograms=1\r\n");
    auto window = OpenWindow(aircraft);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* pilot = Find<QLineEdit>(window.get(), "txt_Pilot");
    auto* total = Find<QLabel>(window.get(), "lbl_TotalWeight");
    QCOMPARE(pilot->text(), QStringLiteral("64"));
    const QString total_before = total->text();
    for (const char* keys : {"", "-", "x"}) {
        pilot->setFocus();
        pilot->selectAll();
        // Empties the box first. For the empty case no key follows, so Enter is pressed on an
        // empty box.
        QTest::keyClick(pilot, Qt::Key_Backspace);
        QTest::keyClicks(pilot, QString::fromUtf8(keys));
        QCOMPARE(pilot->text(), QString::fromUtf8(keys));
        QCOMPARE(total->text(), total_before);  // only numbers move the total
        QTest::keyClick(pilot, Qt::Key_Return);
        QCOMPARE(pilot->text(), QStringLiteral("64"));
        QCOMPARE(window->settings().loads.weight_lbs(Station::Pilot), 140.0f);
    }
    // Passing through a box without changing it keeps its weight too.
    auto* pax1 = Find<QLineEdit>(window.get(), "txt_Pax1");
    pax1->setFocus();
    // Tab leaves the box with its text untouched. The 168.6 lbs shows as 76 kg, which would come
    // back as 167.55 if the shown number were stored.
    QTest::keyClick(pax1, Qt::Key_Tab);
    QCOMPARE(window->settings().loads.weight_lbs(Station::Pax1), 168.6f);
    Click(Find<QWidget>(window.get(), "btn_Save"));
    QVERIFY(aircraft.Read("Aircraft.cfg").contains("station_load.0=140, "));
}

void WindowTest::theOptionStaysWhenItsFileCannotBeCopied() {
    WindowAircraft aircraft;
    aircraft.Remove("Panel/PanelOptions/U4_Dorvan_580_1.air");
    {
        // The inner block closes the first window before the second one starts, so the second
        // knows the state from the files alone.
        auto window = OpenWindow(aircraft);
        Find<QRadioButton>(window.get(), "opt_Air_Spin")->click();
        Click(Find<QWidget>(window.get(), "btn_Save"));
        QCOMPARE(g_messages.size(), size_t(1));
        QVERIFY(
            g_messages[0].text.contains(QStringLiteral("Panel/PanelOptions/U4_Dorvan_580_1.air")));
        QVERIFY(!g_messages[0].text.contains(aircraft.path()));
    }
    QVERIFY(aircraft.Read("Panel/Panel.cfg").contains("UseSpinnable=0"));
    QCOMPARE(aircraft.Read("U4_Dorvan_580.air"), QByteArray("AIR0\0\1", 6));
    // A fresh start reads UseSpinnable=0 again and shows the option that matches the flight file
    // in place.
    auto next_start = OpenWindow(aircraft);
    QVERIFY(Find<QRadioButton>(next_start.get(), "opt_Air_NoSpin")->isChecked());
}

void WindowTest::focusSelectsTheWholeText() {
    WindowAircraft aircraft;
    auto window = OpenWindow(aircraft);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* box = Find<QLineEdit>(window.get(), "txt_Pax1");
    // Puts the cursor inside the text with nothing selected, so a selection left from before
    // cannot satisfy the check.
    box->setCursorPosition(1);
    // The reason matters: QLineEdit selects its text by itself when reached with Tab, but not with
    // the mouse, so this shows the window's own doing. The check retries because the selection may
    // come from a later event.
    box->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(box->selectedText(), QStringLiteral("120"));
    QCOMPARE(box->selectionStart(), 0);
}

// Switching units changes the display and not the loads. Pilot and one passenger at 180 lbs each
// show as 82 kg, and after switching back the stored value is still exactly 180 rather than 82 *
// 2.2046 = 180.78.
void WindowTest::unitCheckBoxSwitchesWhatIsShown() {
    WindowAircraft aircraft;
    aircraft.Write("Aircraft.cfg", AircraftCfg("180", "180", "0", "0", "0"));
    auto window = OpenWindow(aircraft);
    auto* check = Find<QCheckBox>(window.get(), "chk_Weight");
    auto* total = Find<QLabel>(window.get(), "lbl_TotalWeight");
    QCOMPARE(total->text(), QStringLiteral("2346 lbs"));
    check->click();
    QCOMPARE(Find<QLineEdit>(window.get(), "txt_Pilot")->text(), QStringLiteral("82"));
    QCOMPARE(Find<QLabel>(window.get(), "lbl_Weight1")->text(), QStringLiteral("kgs"));
    // Converting the pound total would give 2346 / 2.2046 = 1064.1, so the expected 1065 is not
    // simply that total rounded to the nearest kilogram. Keep this in mind before changing how the
    // total is added up.
    QCOMPARE(total->text(), QStringLiteral("1065 kgs"));
    check->click();
    QCOMPARE(Find<QLineEdit>(window.get(), "txt_Pilot")->text(), QStringLiteral("180"));
    QCOMPARE(total->text(), QStringLiteral("2346 lbs"));
    QCOMPARE(window->settings().loads.weight_lbs(Station::Pilot), 180.0f);
}

// The loads add up to 565 lbs and the total to 2551, which is 101 above the 2450 in Aircraft.cfg.
// The total and its message then blink together with the timer.
void WindowTest::flashTimerTogglesTotalAndMessage() {
    WindowAircraft aircraft;
    aircraft.Write("Aircraft.cfg", AircraftCfg("175", "120", "110", "85", "75"));
    auto window = OpenWindow(aircraft);
    auto* total = Find<QLabel>(window.get(), "lbl_TotalWeight");
    auto* message = Find<QLabel>(window.get(), "txt_maxweight");
    auto* timer = Find<QTimer>(window.get(), "tmr_FlashWeight");
    QCOMPARE(total->text(), QStringLiteral("2551 lbs"));
    QCOMPARE(total->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QVERIFY(timer->isActive());
    // isHidden looks at the label's own flag and does not depend on whether the window is on
    // screen, so it follows the blinking exactly.
    QVERIFY(!message->isHidden());
    QSignalSpy ticks(timer, &QTimer::timeout);
    // Returns after a timer event has been handled, so the labels have already been switched. The
    // limit of 1000 ms leaves room for several of the 200 ms ticks on a slow machine.
    QVERIFY(ticks.wait(1000));
    QVERIFY(total->isHidden());
    QVERIFY(message->isHidden());
    QVERIFY(ticks.wait(1000));
    QVERIFY(!total->isHidden());
    QVERIFY(!message->isHidden());
    QVERIFY(ticks.wait(1000));
    QVERIFY(total->isHidden());

    // Taking 101 lbs from the pilot's 175 brings the total to exactly 2450, which counts as within
    // the limit. The third tick left the total hidden, so this also shows that stopping the timer
    // brings it back.
    TypeInto(Find<QLineEdit>(window.get(), "txt_Pilot"), "74");
    QCOMPARE(total->text(), QStringLiteral("2450 lbs"));
    QVERIFY(!timer->isActive());
    QVERIFY(!total->isHidden());
    QVERIFY(message->isHidden());
    QCOMPARE(total->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
}

void WindowTest::draggingWithTheLeftButtonOnly() {
    WindowAircraft aircraft;
    auto window = OpenWindow(aircraft);
    const QPoint start = window->pos();
    const QPoint empty_spot(100, 30);
    // The spot must belong to the window itself. Over a child control the press would normally go
    // to that child, and the events sent here would not stand for a real drag.
    QVERIFY(window->childAt(empty_spot) == nullptr);

    SendMouse(window.get(), QEvent::MouseButtonPress, empty_spot, Qt::RightButton, Qt::RightButton);
    SendMouse(window.get(), QEvent::MouseMove, empty_spot + QPoint(40, 25), Qt::NoButton,
              Qt::RightButton);
    SendMouse(window.get(), QEvent::MouseButtonRelease, empty_spot + QPoint(40, 25),
              Qt::RightButton, Qt::NoButton);
    QCOMPARE(window->pos(), start);

    SendMouse(window.get(), QEvent::MouseButtonPress, empty_spot, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window.get(), QEvent::MouseMove, empty_spot + QPoint(40, 25), Qt::NoButton,
              Qt::LeftButton);
    // The window has already moved by 40, 25, so this local point now lies another 40, 25 further
    // on the screen. The expected position holds only if the release itself does not move the
    // window again.
    SendMouse(window.get(), QEvent::MouseButtonRelease, empty_spot + QPoint(40, 25), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(window->pos(), start + QPoint(40, 25));
}

// Changes a weight, an option and the unit, then leaves through either exit button. The snapshot
// is taken before the window opens, so start-up is not allowed to write anything either.
void WindowTest::exitWritesNothing() {
    for (const char* button : {"btn_Exit", "btn_Close"}) {
        WindowAircraft aircraft;
        const auto before = aircraft.Snapshot();
        auto window = OpenWindow(aircraft);
        int exits = 0;
        // The handler just counts, so the test program keeps running and can look at the window
        // and the folder afterwards.
        window->set_exit_handler([&exits] { ++exits; });
        TypeInto(Find<QLineEdit>(window.get(), "txt_Pilot"), "210");
        Find<QRadioButton>(window.get(), "opt_Air_Spin")->click();
        Find<QCheckBox>(window.get(), "chk_Weight")->click();
        Click(Find<QWidget>(window.get(), button));
        QCOMPARE(exits, 1);
        QVERIFY(!window->isVisible());
        QCOMPARE(aircraft.Snapshot(), before);
        QVERIFY(g_messages.empty());
    }
}

void WindowTest::eachImageButtonRunsItsOwnCommand() {
    // The pilot's weight is typed as 150 before the click; Reset puts back
    // 180, only Save writes the 150.
    const struct {
        const char* button;
        int exits;
        std::size_t messages;
        const char* pilot_after;
        bool writes_150;
    } cases[] = {
        {"btn_Exit", 1, 0, "150", false},
        {"btn_Close", 1, 0, "150", false},
        {"btn_Save", 0, 1, "150", true},
        {"btn_Reset", 0, 1, "180", false},
    };
    for (const auto& c : cases) {
        // init runs once per test function and not per row, so the messages of the row before have
        // to be cleared here.
        g_messages.clear();
        WindowAircraft aircraft;
        auto window = OpenWindow(aircraft);
        int exits = 0;
        window->set_exit_handler([&exits] { ++exits; });
        TypeInto(Find<QLineEdit>(window.get(), "txt_Pilot"), "150");
        Click(Find<QWidget>(window.get(), c.button));
        QCOMPARE(exits, c.exits);
        QCOMPARE(g_messages.size(), c.messages);
        QCOMPARE(Find<QLineEdit>(window.get(), "txt_Pilot")->text(),
                 QString::fromUtf8(c.pilot_after));
        // The comma and space after the number keep a longer value such as 150.5 from matching.
        QCOMPARE(aircraft.Read("Aircraft.cfg").contains("station_load.0=150, "), c.writes_150);
    }
}

// Walks through a save with an open entry, a save of changed options and a reset in one window, so
// each step starts from the files and controls left by the step before.
void WindowTest::saveAndResetThroughTheButtons() {
    WindowAircraft aircraft;
    auto window = OpenWindow(aircraft);
    // Save ends the entry that is still open.
    auto* pax3 = Find<QLineEdit>(window.get(), "txt_Pax3");
    pax3->setFocus();
    pax3->selectAll();
    // No Enter follows and the focus is not moved by the test. The 95 reaches the file only
    // because Save finishes the open entry first.
    QTest::keyClicks(pax3, QStringLiteral("95"));
    Click(Find<QWidget>(window.get(), "btn_Save"));
    QCOMPARE(g_messages.size(), size_t(1));
    QVERIFY(
        aircraft.Read("Aircraft.cfg").contains("station_load.3=95, -2.2, 1, -1, passenger\r\n"));
    g_messages.clear();
    Find<QRadioButton>(window.get(), "opt_Air_Spin")->click();
    Find<QRadioButton>(window.get(), "opt_VC_Low")->click();
    Find<QCheckBox>(window.get(), "chk_Weight")->click();
    Click(Find<QWidget>(window.get(), "btn_Save"));
    QCOMPARE(g_messages.size(), size_t(1));
    QCOMPARE(g_messages[0].caption, QStringLiteral("Tune-o-Rama"));
    QCOMPARE(g_messages[0].text, QStringLiteral("Configuration Manager Options have been saved."));
    // The unit is now kilograms, where 95 lbs shows as 43. Writing the shown number would give 43
    // * 2.2046 = 94.8, so the unchanged line proves that the stored pounds are saved.
    QVERIFY(
        aircraft.Read("Aircraft.cfg").contains("station_load.3=95, -2.2, 1, -1, passenger\r\n"));
    // A save puts the chosen panel option file in place and adds the program's section after a
    // blank line. The bytes must match exactly, line ends included.
    QCOMPARE(aircraft.Read("Panel/Panel.cfg"),
             kPanelLow + "\r\n[ConfigurationManager]\r\nUseKilograms=1\r\nUseSpinnable=1\r\n");
    QCOMPARE(aircraft.Read("U4_Dorvan_580.air"), QByteArray("AIR1\0\2", 6));

    // Reset saves by itself: the files are checked below without another click on Save. The
    // message list was not cleared after the last save, so its message is the second.
    Click(Find<QWidget>(window.get(), "btn_Reset"));
    QCOMPARE(g_messages.size(), size_t(2));
    QCOMPARE(g_messages[1].text, QStringLiteral("Configuration Manager Options have been saved."));
    QVERIFY(!Find<QCheckBox>(window.get(), "chk_Weight")->isChecked());
    QVERIFY(Find<QRadioButton>(window.get(), "opt_VC_High")->isChecked());
    QVERIFY(Find<QRadioButton>(window.get(), "opt_Air_NoSpin")->isChecked());
    QVERIFY(Find<QRadioButton>(window.get(), "opt_Model_NoPants")->isChecked());
    QCOMPARE(Find<QLineEdit>(window.get(), "txt_Pilot")->text(), QStringLiteral("180"));
    // The same 2346 lbs as with two stations at 180, so the loads after a reset add up to 360: 180
    // for the pilot and 180 for the other stations together.
    QCOMPARE(Find<QLabel>(window.get(), "lbl_TotalWeight")->text(), QStringLiteral("2346 lbs"));
    QCOMPARE(aircraft.Read("Panel/Panel.cfg"),
             kPanelHigh + "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
    QCOMPARE(aircraft.Read("Model/Model.cfg"), QByteArray("[models]\r\nnormal=U4_Dorvan_580\r\n"));
}

// With the panel option file gone the save cannot build Panel.cfg. The message has to name both
// the target and the missing source, relative to the folder, and must not report success.
void WindowTest::failedSaveSaysWhichFiles() {
    WindowAircraft aircraft;
    aircraft.Remove("Panel/PanelOptions/panel_hi_res.cfg");
    auto window = OpenWindow(aircraft);
    const QByteArray panel_before = aircraft.Read("Panel/Panel.cfg");
    Click(Find<QWidget>(window.get(), "btn_Save"));
    QCOMPARE(g_messages.size(), size_t(1));
    QVERIFY(!g_messages[0].text.contains(QStringLiteral("have been saved")));
    QVERIFY(!g_messages[0].text.contains(aircraft.path()));
    QVERIFY(g_messages[0].text.contains(QStringLiteral("Panel/Panel.cfg")));
    QVERIFY(g_messages[0].text.contains(QStringLiteral("panel_hi_res.cfg")));
    // The first 40 bytes are the Window Titles section with its blank line, 17 + 21 + 2. Finding
    // them shows that the failed save did not leave the file empty or cut off at the start.
    QVERIFY(aircraft.Read("Panel/Panel.cfg").startsWith(panel_before.left(40)));
}

void WindowTest::aHandEditedPanelIsKeptAndTheMessageSaysWhere() {
    WindowAircraft aircraft;
    // The extra gauge line makes the file differ from both option files, and the program's own
    // section is absent, as in a panel changed by hand.
    const QByteArray edited = kPanelHigh + "gauge99=Orrin!Airspeed, 10, 10, 50, 50\r\n";
    aircraft.Write("Panel/Panel.cfg", edited);
    auto window = OpenWindow(aircraft);
    Click(Find<QWidget>(window.get(), "btn_Save"));
    QCOMPARE(g_messages.size(), size_t(1));
    QCOMPARE(g_messages[0].text,
             QStringLiteral("Configuration Manager Options have been saved.\nYour own edits were "
                            "kept in Panel/Panel.cfg.bak."));
    // The backup holds the edited file unchanged, while Panel.cfg is the plain option file again
    // with the program's section, so the gauge line lives on only in the backup.
    QCOMPARE(aircraft.Read("Panel/Panel.cfg.bak"), edited);
    QCOMPARE(aircraft.Read("Panel/Panel.cfg"),
             kPanelHigh + "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
}

// An unzipped archive holds no Aircraft.cfg: the window names the folder and
// the reason on its face, and Save leaves every file as it was.
void WindowTest::aFolderWithoutAircraftCfgSaysSoOnTheForm() {
    WindowAircraft aircraft;
    // The temporary window lives until the end of this check and is then closed, before the file
    // is removed. It shows that the line stays hidden for a complete folder.
    QVERIFY(!Find<QLabel>(OpenWindow(aircraft).get(), "lbl_Folder")->isVisible());
    aircraft.Remove("Aircraft.cfg");
    // Taken after the removal, so a save that created a new Aircraft.cfg would count as a change
    // too.
    const auto before = aircraft.Snapshot();
    auto window = OpenWindow(aircraft);
    auto* line = Find<QLabel>(window.get(), "lbl_Folder");
    QVERIFY(line->isVisible());
    QVERIFY(line->text().contains(aircraft.path()));
    QVERIFY(line->text().contains(QStringLiteral("(the file does not exist)")));
    // The rectangle lies inside that of cg_Envelope, which starts at 8, 420 and is 214 by 172: the
    // text takes the place where the plot would be.
    QCOMPARE(line->geometry(), QRect(16, 430, 198, 152));
    TypeInto(Find<QLineEdit>(window.get(), "txt_Pilot"), "150");
    Click(Find<QWidget>(window.get(), "btn_Save"));
    QCOMPARE(g_messages.size(), size_t(1));
    QVERIFY(g_messages[0].text.contains(QStringLiteral("nothing was written in it")));
    QCOMPARE(aircraft.Snapshot(), before);
}

void WindowTest::missingPicturesAreNamedAndButtonsStillWork() {
    WindowAircraft aircraft;
    aircraft.Remove("Media/Main_BG.bmp");
    aircraft.Remove("Media/btn_save.bmp");
    auto window = OpenWindow(aircraft);
    QVERIFY(window->isVisible());
    // Retried, because the message may arrive only after the window is up and events have run. Two
    // missing pictures still give a single message, with each name on a line of its own.
    QTRY_COMPARE(g_messages.size(), size_t(1));
    QVERIFY(g_messages[0].text.contains(QStringLiteral("\nMedia/Main_BG.bmp")));
    QVERIFY(g_messages[0].text.contains(QStringLiteral("\nMedia/btn_save.bmp")));
    QVERIFY(!g_messages[0].text.contains(QStringLiteral("btn_exit.bmp")));
    QVERIFY(!g_messages[0].text.contains(aircraft.path()));
    auto* save = Find<ui::ImageButton>(window.get(), "btn_Save");
    QVERIFY(save->picture_missing());
    // Every button in the one plain look, the Exit button's picture loaded or not.
    for (const char* name : {"btn_Reset", "btn_Save", "btn_Exit", "btn_Close"})
        QVERIFY2(Find<ui::ImageButton>(window.get(), name)->plain_look(), name);
    const QImage save_face = save->grab().toImage();
    const QImage exit_face = Find<ui::ImageButton>(window.get(), "btn_Exit")->grab().toImage();
    // Away from the lettering both buttons must have the same face colour, although the picture
    // for Exit is in the folder and the one for Save is not.
    QCOMPARE(exit_face.pixelColor(12, 25), save_face.pixelColor(12, 25));
    // The window draws its own dark ground and the heading in light letters.
    const QImage shot = window->grab().toImage();
    // The same empty spot the dragging test uses, so the pixel shows the window's own ground
    // without a control over it.
    QCOMPARE(shot.pixelColor(100, 30), QColor(16, 28, 52));
    int heading_pixels = 0;
    for (int y = 8; y < 42; ++y) {
        // The ground colour 16, 28, 52 has a lightness of 34, far below 180, so what is counted
        // here are the light letters. More than 100 pixels are required instead of an exact
        // picture, since glyph shapes depend on the font.
        for (int x = 236; x < 420; ++x) heading_pixels += shot.pixelColor(x, y).lightness() > 180;
    }
    QVERIFY2(heading_pixels > 100, qPrintable(QString::number(heading_pixels)));
    Click(save);
    QCOMPARE(g_messages.size(), size_t(2));
    QCOMPARE(g_messages[1].text, QStringLiteral("Configuration Manager Options have been saved."));
}

// The sample aircraft, its second passenger typed in: the line's text,
// colour and the dot's place are the core's for the same entries.
void WindowTest::cgLineAndPointComeFromTheCore() {
    WindowAircraft aircraft;
    aircraft.Write("Aircraft.cfg", SampleAircraftCfg());
    auto window = OpenWindow(aircraft);
    auto* line = Find<QLabel>(window.get(), "lbl_CG");
    const TrimsetForm before = CoreAfter(aircraft, {});
    QCOMPARE(line->text(), QString::fromStdString(before.cg().line_text));
    QCOMPARE(PointPixel(window.get(), before.cg()), QColor(0, 0x80, 0));

    TypeInto(Find<QLineEdit>(window.get(), "txt_Pax2"), "100");
    const TrimsetForm after = CoreAfter(aircraft, {{Station::Pax2, "100"}});
    // Guards the comparison that follows: if the entry did not change the core's text, a window
    // that ignored the typing would pass as well.
    QVERIFY(after.cg().line_text != before.cg().line_text);
    QCOMPARE(line->text(), QString::fromStdString(after.cg().line_text));
    QCOMPARE(line->palette().color(QPalette::WindowText), ui::WindowsColour(after.cg().colour));
    QVERIFY(line->toolTip().isEmpty());
    QCOMPARE(PointPixel(window.get(), after.cg()), QColor(0, 0x80, 0));
    // The dot left its old place, which is now the plot's or the box's face.
    const QColor old_place = PointPixel(window.get(), before.cg());
    QVERIFY2(old_place != QColor(0, 0x80, 0), qPrintable(old_place.name()));

    // In kilograms the weight axis is in kilograms: the dot stays, the
    // weights' labels change with the core's.
    Find<QCheckBox>(window.get(), "chk_Weight")->click();
    const TrimsetForm in_kilograms = CoreAfter(aircraft, {{Station::Pax2, "100"}});
    QCOMPARE(PointPixel(window.get(), in_kilograms.cg()), QColor(0, 0x80, 0));
    QCOMPARE(line->text(), QString::fromStdString(in_kilograms.cg().line_text));
}

// Loaded aft of the limit within the weight limit: the line turns red, blinks
// with the total's timer together with its warning, and steadies once the
// load is moved forward again.
void WindowTest::cgLineBlinksOutsideItsLimits() {
    WindowAircraft aircraft;
    aircraft.Write("Aircraft.cfg", SampleAircraftCfg());
    auto window = OpenWindow(aircraft);
    auto* line = Find<QLabel>(window.get(), "lbl_CG");
    auto* warning = Find<QLabel>(window.get(), "txt_cgwarning");
    auto* total = Find<QLabel>(window.get(), "lbl_TotalWeight");
    auto* timer = Find<QTimer>(window.get(), "tmr_FlashWeight");
    QVERIFY(!timer->isActive());
    QVERIFY(warning->isHidden());

    const std::vector<std::pair<Station, const char*>> aft = {{Station::Pilot, "120"},
                                                              {Station::Pax1, "0"},
                                                              {Station::Pax2, "150"},
                                                              {Station::Pax3, "150"},
                                                              {Station::Baggage, "44"}};
    const char* boxes[] = {"txt_Pilot", "txt_Pax1", "txt_Pax2", "txt_Pax3", "txt_Baggage"};
    // The two lists run in step, so boxes[i] has to name the box for the station in aft[i].
    for (std::size_t i = 0; i < aft.size(); ++i)
        TypeInto(Find<QLineEdit>(window.get(), boxes[i]), QString::fromUtf8(aft[i].second));
    const TrimsetForm core = CoreAfter(aircraft, aft);
    QVERIFY(core.cg().outside_limits);
    // Rules out the weight limit as the reason for the blinking, so the timer can be running only
    // for the centre of gravity.
    QVERIFY(!core.total_over_limit());
    QCOMPARE(line->text(), QString::fromStdString(core.cg().line_text));
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(warning->text(), QStringLiteral("CG aft of the aft limit: move load forward"));
    QCOMPARE(PointPixel(window.get(), core.cg()), QColor(0xFF, 0, 0));
    QVERIFY(timer->isActive());

    QSignalSpy ticks(timer, &QTimer::timeout);
    // Covers three ticks and ends with the line hidden, so the check after the load is corrected
    // proves that the line is really brought back.
    for (const bool shown : {false, true, false}) {
        QVERIFY(ticks.wait(1000));
        QCOMPARE(line->isHidden(), !shown);
        QCOMPARE(warning->isHidden(), !shown);
        // Only the CG is outside: the total stays steady.
        QVERIFY(!total->isHidden());
    }

    // Taking out the 150 lbs of one rear passenger is enough to bring the centre of gravity back
    // within its limits.
    TypeInto(Find<QLineEdit>(window.get(), "txt_Pax3"), "0");
    QVERIFY(!timer->isActive());
    QVERIFY(!line->isHidden());
    QVERIFY(warning->isHidden());
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
}

// Without the wing's span the line says so, its tool tip says why, and the
// plot holds the limit box but no dot; the weights work as before.
void WindowTest::cgNotAvailableDrawsNoPoint() {
    WindowAircraft aircraft;
    QByteArray cfg = SampleAircraftCfg();
    const qsizetype span = cfg.indexOf("wing_span");
    QVERIFY(span >= 0);
    // Cuts from the key to the end of its line, newline included. With the key at 100 and the
    // newline at 120 that is 120 + 1 - 100 = 21 bytes, so the next line closes up without a blank
    // one.
    cfg.remove(span, cfg.indexOf('\n', span) + 1 - span);
    aircraft.Write("Aircraft.cfg", cfg);
    auto window = OpenWindow(aircraft);
    TypeInto(Find<QLineEdit>(window.get(), "txt_Pax2"), "150");
    const TrimsetForm core = CoreAfter(aircraft, {{Station::Pax2, "150"}});
    auto* line = Find<QLabel>(window.get(), "lbl_CG");
    QCOMPARE(line->text(), QStringLiteral("CG: not available"));
    QVERIFY(!core.cg().tool_tip.empty());
    QCOMPARE(line->toolTip(), QString::fromStdString(core.cg().tool_tip));
    QCOMPARE(Find<QLabel>(window.get(), "lbl_TotalWeight")->text(),
             QString::fromStdString(core.total_weight_text()));

    const auto view = EnvelopeViewOf(core.cg());
    // The view itself must exist even without a dot, since the axes and the limit box do not
    // depend on the loading being known.
    QVERIFY(view.has_value());
    QVERIFY(!view->point.has_value());
    const QImage shot = window->grab().toImage();
    int dot_pixels = 0;
    for (int y = view->plot.top; y < view->plot.top + view->plot.height; ++y) {
        for (int x = view->plot.left; x < view->plot.left + view->plot.width; ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Green and red are the two colours the dot takes in the other tests, so a dot of
            // either kind anywhere in the plot would be counted.
            dot_pixels += pixel == QColor(0, 0x80, 0) || pixel == QColor(0xFF, 0, 0);
        }
    }
    QCOMPARE(dot_pixels, 0);
    // The limit box is drawn where the core places it.
    QCOMPARE(shot.pixelColor(view->limit_box.left + view->limit_box.width / 2,
                             view->limit_box.top + view->limit_box.height / 2),
             ui::WindowsColour(layout::kCgLimitFace));
}

}  // namespace trimset::test

// Supplies the program's main for this test class. Because the class with Q_OBJECT is declared in
// a source file and not in a header, moc's output has to be included after it, or the meta object
// would be missing when linking.
TRIMSET_QTEST_MAIN(trimset::test::WindowTest)
#include "window_qtest.moc"
