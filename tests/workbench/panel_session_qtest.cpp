// The workbench's session core: click repeat timing, clicks held on a knob
// that repeats, the mouse's cursors and tool tips, a faulty Panel.cfg opened
// as far as it can be, and frames of a flight.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "panel_session.h"
#include "simulator_tokens.h"

using orrin::host::MouseButton;
using orrin::workbench::ClickRepeater;
using orrin::workbench::PanelSession;

namespace {

void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

class PanelSessionTest : public QObject {
    Q_OBJECT
   private slots:
    void repeat_timing_data();
    void repeat_timing();
    void held_knob_repeats_through_the_mouse_list();
    void cursors_and_tool_tips();
    void faulty_panel_config_opens_what_it_can();
    void unusable_panel_config_is_an_error();
    void frames_of_a_flight();
};

void PanelSessionTest::repeat_timing_data() {
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QList<qint64>>("times_ms");
    QTest::addColumn<QList<int>>("due");
    // Pressed at 0 ms each time.
    QTest::newRow("first repeat after the delay")
        << true << QList<qint64>{100, 399, 400, 450, 500} << QList<int>{0, 0, 1, 0, 1};
    QTest::newRow("a late clock catches up, at most five at once")
        << true << QList<qint64>{650, 2000, 2050} << QList<int>{3, 5, 0};
    QTest::newRow("an area without the repeat flag")
        << false << QList<qint64>{400, 1000} << QList<int>{0, 0};
}

void PanelSessionTest::repeat_timing() {
    QFETCH(bool, repeats);
    QFETCH(QList<qint64>, times_ms);
    QFETCH(QList<int>, due);
    ClickRepeater repeater;
    repeater.press(0, repeats);
    for (qsizetype i = 0; i < times_ms.size(); ++i) QCOMPARE(repeater.due(times_ms[i]), due[i]);
    repeater.release();
    QCOMPARE(repeater.due(10'000), 0);
}

void PanelSessionTest::held_knob_repeats_through_the_mouse_list() {
    PanelSession session(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    auto& tokens = session.host().tokens();
    tokens.set_int32(orrin::host::sim_token::kCom1Standby, 0x1850);  // 118.50
    GAUGEHDR* navcom = session.host().find_gauge("KX165A Navcom1");
    QVERIFY(navcom != nullptr);
    // The COM knob's outer ring, upper half: whole megahertz up, repeated while held.
    const auto point = session.screen_point(navcom, {340, 190});
    QVERIFY(point.has_value());
    session.press(*point, MouseButton::left, 1000);
    QCOMPARE(session.repeat_due(1399), 0);
    QCOMPARE(session.repeat_due(1600), 3);  // at 1400, 1500 and 1600 ms
    session.release();
    QCOMPARE(session.repeat_due(5000), 0);

    QCOMPARE(session.event_count(), std::size_t{4});
    for (const auto& record : session.recent_events())
        QCOMPARE(record.event.id, session.recent_events().front().event.id);
    QCOMPARE(tokens.value(orrin::host::sim_token::kCom1Standby).as_int32, 0x2250);  // 122.50
}

void PanelSessionTest::cursors_and_tool_tips() {
    PanelSession session(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    GAUGEHDR* navcom = session.host().find_gauge("KX165A Navcom1");
    auto at = [&](double x, double y) { return *session.screen_point(navcom, {x, y}); };
    QCOMPARE(session.cursor_at(at(226, 220)), std::optional<int32_t>(ORRIN_CURSOR_HAND));
    QCOMPARE(session.cursor_at(at(340, 190)), std::optional<int32_t>(ORRIN_CURSOR_UP));
    QCOMPARE(session.cursor_at(at(340, 270)), std::optional<int32_t>(ORRIN_CURSOR_DOWN));
    QCOMPARE(session.tooltip_at(at(100, 60)),
             std::optional<std::string>("Bendix/King KX165A Com 1"));
    QCOMPARE(session.tooltip_at(at(600, 60)),
             std::optional<std::string>("Bendix/King KX165A Nav 1"));
    // Outside every window: nothing.
    QVERIFY(!session.gauge_at({-5, -5}));
    QVERIFY(!session.cursor_at({-5, -5}));
}

void PanelSessionTest::faulty_panel_config_opens_what_it_can() {
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    write(aircraft / "Panel" / "Panel.cfg",
          "[Window Titles]\n"
          "Window00=Main\n"
          "[Window00]\n"  // 3
          "size_mm=800,600\n"
          "visible=1\n"
          "ident=MAIN_PANEL\n"
          "gauge00=Orrin!Airspeed, 0,0,200,200\n"  // 7
          "gauge01=Orrin!No Such Gauge, 200,0,200,200\n"
          "gauge02=Orrin!Altimeter, 2x0,0,200,200\n"  // 9
          "gauge03=Other!Thing, 0,0\n"
          "position=12\n"  // 11
          "gauge04=Orrin!Clock, 400,0,150,150\n"
          "[Window01]\n"  // 13
          "visible=1\n"
          "ident=20\n"
          "gauge00=Orrin!Window Close 20, 0,0,24,24\n");
    PanelSession session(ORRIN_MODULE_PATH, aircraft);

    const std::vector<std::string> expected = {
        "Panel.cfg line 8: no gauge named \"No Such Gauge\" in the module",
        "Panel.cfg line 9: bad gauge placement: Orrin!Altimeter, 2x0,0,200,200",
        "Panel.cfg line 10: gauge of another module: Other!Thing",
        "Panel.cfg line 11: position must be 0 to 8: 12",
        "Panel.cfg line 13: [Window01] has no size_mm; the window is not shown",
    };
    QCOMPARE(session.problems(), expected);
    const std::string message = orrin::workbench::problems_message(session.problems());
    for (const std::string& line : expected) QVERIFY(message.find(line) != std::string::npos);

    std::vector<std::string> placed;
    for (const auto* window : session.layout().shown_windows())
        for (const auto& g : window->gauges) placed.push_back(g.line->name);
    QCOMPARE(placed, (std::vector<std::string>{"Airspeed", "Clock"}));
    QVERIFY(!session.has_flight());
    QVERIFY(!session.render().isNull());
}

void PanelSessionTest::unusable_panel_config_is_an_error() {
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    QVERIFY_THROWS_EXCEPTION(orrin::host::HostError, PanelSession(ORRIN_MODULE_PATH, aircraft));
    write(aircraft / "Panel" / "Panel.cfg", "[Window Titles]\nWindow00=Main\n");
    try {
        PanelSession session(ORRIN_MODULE_PATH, aircraft);
        QFAIL("a Panel.cfg without windows was opened");
    } catch (const orrin::host::HostError& e) {
        QVERIFY(std::string(e.what()).find("no [WindowNN] sections") != std::string::npos);
    }
}

void PanelSessionTest::frames_of_a_flight() {
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    write(aircraft / "Panel" / "Panel.cfg",
          "[Window00]\nsize_mm=300,300\nvisible=1\nident=0\ngauge00=Orrin!Airspeed, 0,0,300,300\n");
    write(aircraft / "flights" / "short.flight", "at 0 token 61 0\nat 10 ramp 61 120\n");
    PanelSession session(ORRIN_MODULE_PATH, aircraft);
    QVERIFY(session.has_flight());
    const auto frames = orrin::workbench::render_flight_frames(session, aircraft / "out", 4.0);
    QCOMPARE(frames.size(), std::size_t{4});  // at 0, 4, 8 and the end, 10 s
    QCOMPARE(frames.back().filename().string(), std::string("frame_0003.png"));
    QImage first(QString::fromStdString(frames.front().string()));
    QImage last(QString::fromStdString(frames.back().string()));
    QCOMPARE(first.size(), QSize(300, 300));
    QVERIFY(first != last);  // the needle moved
    QCOMPARE(session.flight_time_s(), 10.0);

    QVERIFY_THROWS_EXCEPTION(orrin::host::HostError, orrin::workbench::render_flight_frames(
                                                         session, aircraft / "out", 0.0));
}

QTEST_MAIN(PanelSessionTest)
#include "panel_session_qtest.moc"
