// The workbench window on the sample aircraft: a click on a radio's knob
// changes what the radio shows, a window gauge opens and closes a pop-up, the
// click areas (labelled where the label fits) and the status line name what
// lies under the pointer, and the bus volts box follows the bus. A Panel.cfg
// saved while the window runs is read again, or, when broken, reported while
// the panel stays. In edit mode a gauge dragged by its body or its corner has
// its Panel.cfg line rewritten (and undone with Ctrl+Z), and "Copy line"
// copies the line picked. A 32-bit DLL that faults under the emulator is
// shown, named, and no longer driven.
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fstream>
#include <iterator>

#include "panel_overlay.h"
#include "panel_session.h"
#include "placement_group.h"
#include "simulator_model.h"
#include "simulator_variables.h"
#include "workbench_window.h"

using orrin::workbench::PanelSession;
using orrin::workbench::WorkbenchWindow;

namespace {

std::vector<std::string> texts(orrin::host::PanelHost& host, GAUGEHDR* gauge) {
    std::vector<std::string> out;
    for (const auto& view : host.elements(gauge))
        if (view.text && !view.hidden) out.push_back(*view.text);
    return out;
}

// Writes the file as an editor that saves by rename does.
void save_by_rename(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".saving";
    std::ofstream(temporary) << text;
    std::filesystem::rename(temporary, file);
}

std::string main_panel_with_airspeed_at(int x, const std::string& extra = {}) {
    return "[Window00]\nsize_mm=600,300\nvisible=1\nident=MAIN_PANEL\n"
           "gauge00=Orrin!Airspeed, " +
           std::to_string(x) + ",0,200,200\n" + extra;
}

const orrin::host::PanelWindow* window_of(const PanelSession& session, const char* ident) {
    for (const auto& w : session.config().windows)
        if (w.ident == ident) return &w;
    return nullptr;
}

}  // namespace

class WorkbenchWindowTest : public QObject {
    Q_OBJECT
   private slots:
    void init();
    void cleanup();
    void transfer_button_swaps_the_shown_frequencies();
    void window_gauges_open_and_close_a_popup();
    void a_module_that_faults_is_named_and_no_longer_driven();
    void click_areas_and_status_line_name_what_is_under_the_pointer();
    void area_labels_are_drawn_only_where_they_fit_data();
    void area_labels_are_drawn_only_where_they_fit();
    void bus_volts_box_follows_the_bus();
    void saved_panel_config_is_read_again();
    void dragging_a_gauge_rewrites_its_line_data();
    void dragging_a_gauge_rewrites_its_line();
    void copy_line_puts_the_picked_line_on_the_clipboard();

   private:
    // A click with the mouse on a gauge pixel of a shown gauge.
    void click(const char* gauge_name, QPointF gauge_pixel);
    // The session and window on a Panel.cfg of their own (in scratch_).
    void open_scratch(const std::string& panel_cfg);
    // A drag with the left button from a point of the screen by dx, dy
    // screen units.
    void drag(QPointF from_screen, QPointF by);

    std::unique_ptr<PanelSession> session_;
    std::unique_ptr<WorkbenchWindow> window_;
    std::unique_ptr<QTemporaryDir> scratch_;
    std::filesystem::path scratch_cfg_;
};

void WorkbenchWindowTest::init() {
    session_ = std::make_unique<PanelSession>(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    window_ = std::make_unique<WorkbenchWindow>(*session_);
    window_->resize(1400, 800);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WorkbenchWindowTest::cleanup() {
    window_.reset();
    session_.reset();
    scratch_.reset();
}

void WorkbenchWindowTest::open_scratch(const std::string& panel_cfg) {
    cleanup();  // one panel host at a time
    scratch_ = std::make_unique<QTemporaryDir>();
    const std::filesystem::path aircraft = scratch_->path().toStdString();
    scratch_cfg_ = aircraft / "Panel" / "Panel.cfg";
    std::filesystem::create_directories(scratch_cfg_.parent_path());
    std::ofstream(scratch_cfg_, std::ios::binary) << panel_cfg;
    session_ = std::make_unique<PanelSession>(ORRIN_MODULE_PATH, aircraft);
    window_ = std::make_unique<WorkbenchWindow>(*session_);
    window_->resize(1400, 800);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WorkbenchWindowTest::drag(QPointF from_screen, QPointF by) {
    auto* view = window_->view();
    const QPoint from = view->to_widget(from_screen).toPoint();
    // The drag is measured from where the press landed.
    const QPointF pressed = view->to_screen(from);
    const QPoint to = view->to_widget(pressed + by).toPoint();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

void WorkbenchWindowTest::click(const char* gauge_name, QPointF gauge_pixel) {
    GAUGEHDR* gauge = session_->host().find_gauge(gauge_name);
    QVERIFY(gauge != nullptr);
    const auto screen = session_->pointer().screen_point(gauge, gauge_pixel);
    QVERIFY2(screen.has_value(), gauge_name);
    QTest::mouseClick(window_->view(), Qt::LeftButton, {},
                      window_->view()->to_widget(*screen).toPoint());
}

void WorkbenchWindowTest::transfer_button_swaps_the_shown_frequencies() {
    auto& tokens = session_->host().tokens();
    tokens.set_float64(ORRIN_TOKEN_MAIN_BUS_VOLTS, 28.0);
    tokens.set_float64(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, 28.0);
    tokens.set_int32(ORRIN_TOKEN_COM1_ACTIVE_BCD, 0x1810);   // 118.10
    tokens.set_int32(ORRIN_TOKEN_COM1_STANDBY_BCD, 0x2250);  // 122.50
    window_->step();
    GAUGEHDR* navcom = session_->host().find_gauge("KX165A Navcom1");
    const QImage before = window_->view()->grab().toImage();
    // The COM line: active and standby frequencies in the display's segment
    // font (a letter stands for a digit with its decimal point).
    const std::vector<std::string> shown = texts(session_->host(), navcom);
    QVERIFY(!shown.empty());
    QCOMPARE(shown.front(), std::string("11j100 12d500"));

    click("KX165A Navcom1", {226, 220});  // the COM transfer button
    window_->step();

    QCOMPARE(tokens.value(ORRIN_TOKEN_COM1_ACTIVE_BCD).as_int32, 0x2250);
    QCOMPARE(texts(session_->host(), navcom).front(), std::string("12d500 11j100"));
    QVERIFY(window_->view()->grab().toImage() != before);
}

void WorkbenchWindowTest::window_gauges_open_and_close_a_popup() {
    const auto* switch_panel = window_of(*session_, "20");
    QVERIFY(switch_panel != nullptr);
    QVERIFY(!session_->window_shown(*switch_panel));
    auto placed = [&](const char* name) {
        GAUGEHDR* gauge = session_->host().find_gauge(name);
        return session_->pointer().screen_point(gauge, {1, 1}).has_value();
    };
    QVERIFY(!placed("Window Close 20"));

    click("Window Toggle 20", {50, 50});
    QVERIFY(session_->window_shown(*switch_panel));
    QVERIFY(placed("Window Close 20"));

    click("Window Close 20", {10, 10});
    QVERIFY(!session_->window_shown(*switch_panel));
    QVERIFY(!placed("Window Close 20"));
}

void WorkbenchWindowTest::a_module_that_faults_is_named_and_no_longer_driven() {
    if (std::string(ORRIN_FAULTING_DLL_PATH).empty()) QSKIP("no 32-bit Windows builds here");
    cleanup();  // one panel host at a time
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    std::filesystem::create_directories(aircraft / "Panel");
    std::ofstream(aircraft / "Panel" / "Panel.cfg") << "[Window00]\n"
                                                       "size_mm=400,400\n"
                                                       "visible=1\n"
                                                       "ident=MAIN_PANEL\n"
                                                       "gauge00=Orrin!Faulty, 0, 0, 400, 400\n";
    // The DLL carries no bitmaps; its background comes from a folder.
    const std::filesystem::path bitmaps = aircraft / "bitmaps";
    std::filesystem::create_directories(bitmaps);
    QImage background(100, 100, QImage::Format_RGB32);
    background.fill(Qt::darkGray);
    QVERIFY(background.save(QString::fromStdString((bitmaps / "10.bmp").string()), "BMP"));

    session_ = std::make_unique<PanelSession>(ORRIN_FAULTING_DLL_PATH, aircraft, bitmaps);
    window_ = std::make_unique<WorkbenchWindow>(*session_);
    window_->show();
    QVERIFY(session_->fault().has_value());
    const std::string fault = *session_->fault();
    QVERIFY2(fault.find("gauge \"Faulty\", element 2 (needle), update callback") == 0,
             fault.c_str());
    QVERIFY(window_->fault_message().contains(QString::fromStdString(fault)));
    // Further steps and clicks neither crash nor reach the module again.
    window_->step();
    session_->press(QPointF(10, 10), orrin::host::MouseButton::left, 0);
    QCOMPARE(*session_->fault(), fault);
}

void WorkbenchWindowTest::click_areas_and_status_line_name_what_is_under_the_pointer() {
    GAUGEHDR* navcom = session_->host().find_gauge("KX165A Navcom1");
    session_->host().set_window_visible(30, true);  // the radio stack
    window_->step();
    const QImage plain = window_->view()->grab().toImage();
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QVERIFY(window_->areas_check()->isChecked());
    const QImage with_areas = window_->view()->grab().toImage();
    QVERIFY(with_areas != plain);

    const QPointF screen = *session_->pointer().screen_point(navcom, {340, 190});
    QTest::mouseMove(window_->view(), window_->view()->to_widget(screen).toPoint());
    const QString status = window_->statusBar()->currentMessage();
    const auto info = session_->pointer().pointer_at(screen);
    QVERIFY(info && info->area);
    QVERIFY2(status.startsWith("Window01 (Radio Stack) | KX165A Navcom1 | area "),
             qPrintable(status));
    QVERIFY2(status.contains(QString::fromStdString(info->area->action)), qPrintable(status));
    // The area under the pointer is drawn highlighted.
    QVERIFY(window_->view()->grab().toImage() != with_areas);

    QTest::keyClick(window_.get(), Qt::Key_F2);
    QVERIFY(!window_->areas_check()->isChecked());
}

void WorkbenchWindowTest::area_labels_are_drawn_only_where_they_fit_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<bool>("fits");
    QTest::newRow("one line") << "Heading bug" << QSizeF(300, 30) << true;
    QTest::newRow("broken between words") << "COM 1 transfer" << QSizeF(70, 60) << true;
    QTest::newRow("a word wider than the area")
        << "Airspeed calibration" << QSizeF(20, 200) << false;
    QTest::newRow("lines higher than the area") << "COM 1 transfer" << QSizeF(300, 3) << false;
    QTest::newRow("no room at all") << "x" << QSizeF(0, 0) << false;
}

void WorkbenchWindowTest::area_labels_are_drawn_only_where_they_fit() {
    QFETCH(QString, label);
    QFETCH(QSizeF, room);
    QFETCH(bool, fits);
    QFont font;
    font.setPointSizeF(7.0);
    QCOMPARE(orrin::workbench::label_fits(QFontMetricsF(font), room, label), fits);
}

void WorkbenchWindowTest::bus_volts_box_follows_the_bus() {
    auto* volts = window_->findChild<QDoubleSpinBox*>();
    QVERIFY(volts != nullptr);
    session_->host().tokens().set_float64(ORRIN_TOKEN_BATTERY_MASTER_SWITCH, 1.0);
    orrin::host::refresh_electrical(session_->host().tokens());
    window_->step();
    QCOMPARE(volts->value(), 24.0);
}

void WorkbenchWindowTest::saved_panel_config_is_read_again() {
    cleanup();  // one panel host at a time
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    const std::filesystem::path cfg = aircraft / "Panel" / "Panel.cfg";
    std::filesystem::create_directories(cfg.parent_path());
    save_by_rename(cfg, main_panel_with_airspeed_at(0));
    session_ = std::make_unique<PanelSession>(ORRIN_MODULE_PATH, aircraft);
    window_ = std::make_unique<WorkbenchWindow>(*session_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    GAUGEHDR* airspeed = session_->host().find_gauge("Airspeed");
    const auto place = [&] { return session_->pointer().screen_point(airspeed, {0, 0}); };
    session_->host().tokens().set_float64(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 120.0);
    window_->step();
    // The needle's value, 120, among the gauge's elements.
    const auto shows_the_token = [&] {
        const auto views = session_->host().elements(airspeed);
        return std::any_of(views.begin(), views.end(), [](const auto& view) {
            return view.value == std::optional<double>(120.0);
        });
    };
    QVERIFY(shows_the_token());

    save_by_rename(cfg, main_panel_with_airspeed_at(300));
    QTRY_COMPARE_WITH_TIMEOUT(place(), std::optional<QPointF>(QPointF(300, 0)), 5000);
    QVERIFY(window_->reload_message().isEmpty());
    window_->step();
    QVERIFY(shows_the_token());

    // Written in place this time, with a line that names no gauge: the move
    // is taken, and the message names the line.
    std::ofstream(cfg) << main_panel_with_airspeed_at(100, "gauge01=Orrin!Airspeeed, 0,0\n");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->reload_message().isEmpty(), 5000);
    QVERIFY2(window_->reload_message().contains("Panel.cfg line 6: no gauge named \"Airspeeed\""),
             qPrintable(window_->reload_message()));
    QCOMPARE(place(), std::optional<QPointF>(QPointF(100, 0)));
    QVERIFY(window_->message_box() != nullptr && window_->message_box()->isVisible());
    QCOMPARE(window_->message_box()->text(), window_->reload_message());
    window_->step();
    QVERIFY(shows_the_token());

    // A panel with an error keeps the last good one, and says why.
    save_by_rename(cfg, "[Window Titles]\nWindow00=Main\n");
    QTRY_VERIFY_WITH_TIMEOUT(window_->reload_message().contains("not reloaded"), 5000);
    QVERIFY(window_->reload_message().contains("has no [WindowNN] sections"));
    QCOMPARE(place(), std::optional<QPointF>(QPointF(100, 0)));

    // Mended, and the module rebuilt meanwhile: the swap closes the message.
    save_by_rename(cfg, main_panel_with_airspeed_at(200));
    window_->reload(true);
    QVERIFY(window_->reload_message().isEmpty());
    QVERIFY(!window_->message_box()->isVisible());
    QCOMPARE(place(), std::optional<QPointF>(QPointF(200, 0)));
}

namespace {

// A small main panel drawn large: a widget pixel is well under a Panel.cfg
// unit. CRLF, a UTF-8 mark and comments, all kept by a move.
const std::string kPlacePanel =
    "\xef\xbb\xbf; gauges placed by hand\r\n"
    "[Window00]\r\n"
    "size_mm=300,200\r\n"
    "visible=1\r\n"
    "ident=MAIN_PANEL\r\n"
    "; the airspeed indicator\r\n"
    "gauge00=Orrin!Airspeed, 20, 20, 100, 100\r\n"
    "gauge01=Orrin!Altimeter, 150, 20, 100, 100\r\n";

const char* kAirspeedLine = "gauge00=Orrin!Airspeed, 20, 20, 100, 100";

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

void WorkbenchWindowTest::dragging_a_gauge_rewrites_its_line_data() {
    QTest::addColumn<bool>("by_corner");
    QTest::addColumn<int>("grid");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QString>("line");
    QTest::newRow("moved 10 units right")
        << false << 0 << QPointF(10, 0) << "gauge00=Orrin!Airspeed, 30, 20, 100, 100";
    QTest::newRow("moved onto a grid of 25")
        << false << 25 << QPointF(37, 0) << "gauge00=Orrin!Airspeed, 50, 25, 100, 100";
    QTest::newRow("resized by its corner, keeping its aspect")
        << true << 0 << QPointF(30, 4) << "gauge00=Orrin!Airspeed, 20, 20, 130, 130";
}

void WorkbenchWindowTest::dragging_a_gauge_rewrites_its_line() {
    QFETCH(bool, by_corner);
    QFETCH(int, grid);
    QFETCH(QPointF, by);
    QFETCH(QString, line);
    open_scratch(kPlacePanel);
    // The airspeed indicator's numbers as the running panel has them.
    const auto running = [&] {
        return orrin::workbench::placed_line(session_->config().windows[0].gauges[0]).gauge.numbers;
    };
    QTest::keyClick(window_.get(), orrin::workbench::PlacementGroup::kEditKey);
    QVERIFY(window_->view()->editing());
    auto* grid_box = window_->findChild<orrin::workbench::PlacementGroup*>()->grid_box();
    grid_box->setValue(grid);

    // The gauge's body, or a point just inside its bottom-right corner.
    const QPointF from = by_corner ? QPointF(119, 119) : QPointF(70, 70);
    drag(from, by);
    const std::string expected = [&] {
        std::string text = kPlacePanel;
        return text.replace(text.find(kAirspeedLine), std::strlen(kAirspeedLine),
                            line.toStdString());
    }();
    QCOMPARE(read_file(scratch_cfg_), expected);
    // The live reload takes it.
    const auto moved = orrin::workbench::read_gauge_line(line.toStdString());
    QVERIFY(moved.has_value());
    QTRY_COMPARE_WITH_TIMEOUT(running(), moved->numbers, 5000);
    QVERIFY(window_->reload_message().isEmpty());

    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(read_file(scratch_cfg_), kPlacePanel);
    QTRY_COMPARE_WITH_TIMEOUT(running(), (orrin::workbench::GaugeNumbers{20, 20, 100, 100}), 5000);
}

void WorkbenchWindowTest::copy_line_puts_the_picked_line_on_the_clipboard() {
    open_scratch(kPlacePanel);
    auto* group = window_->findChild<orrin::workbench::PlacementGroup*>();
    QVERIFY(group != nullptr);
    group->edit_check()->setChecked(true);
    QTest::mouseClick(window_->view(), Qt::LeftButton, {},
                      window_->view()->to_widget(QPointF(200, 70)).toPoint());  // the altimeter
    QVERIFY(window_->view()->selected_line().has_value());
    QCOMPARE(window_->view()->selected_line()->number, 8);
    group->copy_line();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("gauge01=Orrin!Altimeter, 150, 20, 100, 100"));
    QCOMPARE(read_file(scratch_cfg_), kPlacePanel);  // a press alone moves nothing
}

QTEST_MAIN(WorkbenchWindowTest)
#include "workbench_window_qtest.moc"
