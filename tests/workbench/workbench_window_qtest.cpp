// The workbench window on the sample aircraft: a click on a radio's knob
// changes what the radio shows, and a window gauge opens and closes a pop-up.
// A 32-bit DLL that faults under the emulator is shown, named, and no longer
// driven.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "panel_session.h"
#include "simulator_tokens.h"
#include "workbench_window.h"

using orrin::workbench::PanelSession;
using orrin::workbench::WorkbenchWindow;
namespace sim_token = orrin::host::sim_token;

namespace {

std::vector<std::string> texts(orrin::host::PanelHost& host, GAUGEHDR* gauge) {
    std::vector<std::string> out;
    for (const auto& view : host.elements(gauge))
        if (view.text && !view.hidden) out.push_back(*view.text);
    return out;
}

const orrin::render::PanelWindow* window_of(const PanelSession& session, const char* ident) {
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

   private:
    // A click with the mouse on a gauge pixel of a shown gauge.
    void click(const char* gauge_name, QPointF gauge_pixel);

    std::unique_ptr<PanelSession> session_;
    std::unique_ptr<WorkbenchWindow> window_;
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
}

void WorkbenchWindowTest::click(const char* gauge_name, QPointF gauge_pixel) {
    GAUGEHDR* gauge = session_->host().find_gauge(gauge_name);
    QVERIFY(gauge != nullptr);
    const auto screen = session_->screen_point(gauge, gauge_pixel);
    QVERIFY2(screen.has_value(), gauge_name);
    QTest::mouseClick(window_->view(), Qt::LeftButton, {},
                      window_->view()->to_widget(*screen).toPoint());
}

void WorkbenchWindowTest::transfer_button_swaps_the_shown_frequencies() {
    auto& tokens = session_->host().tokens();
    tokens.set_float64(sim_token::kMainBusVolts, 28.0);
    tokens.set_float64(sim_token::kAvionicsBusVolts, 28.0);
    tokens.set_int32(sim_token::kCom1Active, 0x1810);   // 118.10
    tokens.set_int32(sim_token::kCom1Standby, 0x2250);  // 122.50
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

    QCOMPARE(tokens.value(sim_token::kCom1Active).as_int32, 0x2250);
    QCOMPARE(texts(session_->host(), navcom).front(), std::string("12d500 11j100"));
    QVERIFY(window_->view()->grab().toImage() != before);
}

void WorkbenchWindowTest::window_gauges_open_and_close_a_popup() {
    const auto* switch_panel = window_of(*session_, "20");
    QVERIFY(switch_panel != nullptr);
    QVERIFY(!session_->window_shown(*switch_panel));
    auto placed = [&](const char* name) {
        GAUGEHDR* gauge = session_->host().find_gauge(name);
        return session_->screen_point(gauge, {1, 1}).has_value();
    };
    QVERIFY(!placed("Window Close 20"));

    click("Window Toggle 20", {50, 50});
    QVERIFY(session_->window_shown(*switch_panel));
    QVERIFY(placed("Window Close 20"));

    click("Window Close 20", {10, 10});
    QVERIFY(!session_->window_shown(*switch_panel));
    QVERIFY(!placed("Window Close 20"));
}

QTEST_MAIN(WorkbenchWindowTest)
#include "workbench_window_qtest.moc"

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
