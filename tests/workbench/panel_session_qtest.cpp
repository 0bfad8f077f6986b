// The workbench's session core: clicks held on a knob that repeats, the
// radios' start, a faulty Panel.cfg opened as far as it can be, the panel and
// the module read again while the pilot's settings stay, and frames of a
// flight.
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "panel_session.h"
#include "simulator_model.h"
#include "simulator_tuning.h"
#include "simulator_variables.h"

using orrin::host::MouseButton;
using orrin::workbench::PanelSession;

namespace {

// An existing file is replaced whole, which lets a test edit a Panel.cfg or overwrite a module
// with text that cannot load.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A main panel with the airspeed indicator at x, and a pop-up (ident 20)
// closed by its Panel.cfg; extra lines go into the main panel's section.
std::string two_windows(int airspeed_x, const std::string& extra = {}) {
    return "[Window00]\n"
           "size_mm=600,300\n"
           "visible=1\n"
           "ident=MAIN_PANEL\n"
           "gauge00=Orrin!Airspeed, " +
           std::to_string(airspeed_x) + ",0,200,200\n" + extra +
           "[Window01]\n"
           "size_mm=200,200\n"
           "visible=0\n"
           "ident=20\n"
           "gauge00=Orrin!Window Close 20, 0,0,24,24\n";
}

// An aircraft folder of its own with its own copy of the module, which a test
// may rebuild (or break) while a session runs it.
struct ScratchAircraft {
    // Declared first, so the folder exists before the paths are made from it and is deleted after
    // them.
    QTemporaryDir dir;
    std::filesystem::path aircraft = dir.path().toStdString();
    std::filesystem::path module = aircraft / "module" / "Orrin.gau";
    // The copied module has no bitmaps folder beside it, so tests hand this one, next to the built
    // module, to the session.
    std::filesystem::path bitmaps =
        std::filesystem::path(ORRIN_MODULE_PATH).parent_path() / "bitmaps";

    std::filesystem::path built;  // the module as the build makes it

    // The initializer sets built before the body runs, as rebuild_module() copies from it.
    explicit ScratchAircraft(const std::string& panel_cfg,
                             std::filesystem::path built_module = ORRIN_MODULE_PATH)
        : built(std::move(built_module)) {
        write(aircraft / "Panel" / "Panel.cfg", panel_cfg);
        rebuild_module();
    }
    // Stands in for a new build, and also mends a module a test has broken. Without
    // overwrite_existing, copy_file would throw on the second call, when the file is already
    // there.
    void rebuild_module() const {
        std::filesystem::create_directories(module.parent_path());
        std::filesystem::copy_file(built, module,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // A running session takes no notice of the edit until the test calls reload().
    void edit_panel(const std::string& text) const {
        write(aircraft / "Panel" / "Panel.cfg", text);
    }
};

// Gives the screen point of the gauge's top left corner. These windows are drawn one to one, so a
// gauge at 300,0 in Panel.cfg is expected at 300,0 here. A gauge with no place on the screen gives
// -1,-1, which makes the comparison fail instead of reading an empty optional.
QPointF place_of(PanelSession& session, const char* gauge) {
    return session.pointer()
        .screen_point(session.host().find_gauge(gauge), {0, 0})
        .value_or(QPointF(-1, -1));
}

}  // namespace

class PanelSessionTest : public QObject {
    Q_OBJECT
   private slots:
    void held_knob_repeats_through_the_mouse_list();
    void radios_start_inside_their_bands();
    void reload_moves_gauges_and_keeps_what_the_pilot_set();
    void popup_opened_by_hand_survives_a_reload_without_its_window();
    void rebuilt_windows_dll_is_loaded_afresh();
    // The rows for the next slot: Qt Test pairs the two by the _data ending.
    void failed_reload_keeps_the_last_good_panel_data();
    void failed_reload_keeps_the_last_good_panel();
    void reload_with_warnings_applies_what_it_can_data();
    void reload_with_warnings_applies_what_it_can();
    void faulty_panel_config_opens_what_it_can();
    void unusable_panel_config_is_an_error();
    void frames_of_a_flight();
};

void PanelSessionTest::held_knob_repeats_through_the_mouse_list() {
    PanelSession session(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    auto& tokens = session.host().tokens();
    // Binary coded decimal, one digit to four bits, with the leading 1 of 118.50 left out.
    tokens.set_int32(ORRIN_TOKEN_COM1_STANDBY_BCD, 0x1850);  // 118.50
    GAUGEHDR* navcom = session.host().find_gauge("KX165A Navcom1");
    QVERIFY(navcom != nullptr);
    // The COM knob's outer ring, upper half: whole megahertz up, repeated while held.
    const auto point = session.pointer().screen_point(navcom, {340, 190});
    QVERIFY(point.has_value());
    // The press itself sends one event at once, and the repeats count from its time, 1000 ms.
    session.press(*point, MouseButton::left, 1000);
    // The first repeat comes 400 ms after the press, so at 1399 it is one millisecond short.
    QCOMPARE(session.repeat_due(1399), 0);
    QCOMPARE(session.repeat_due(1600), 3);  // at 1400, 1500 and 1600 ms
    session.release();
    QCOMPARE(session.repeat_due(5000), 0);

    // One event from the press and three from the repeats; letting go adds none.
    QCOMPARE(session.events().count(), std::size_t{4});
    for (const auto& record : session.events().recent())
        QCOMPARE(record.event.id, session.events().recent().front().event.id);
    // Four events of one megahertz each take 118.50 to 122.50, and the digits behind the point
    // stay.
    QCOMPARE(tokens.value(ORRIN_TOKEN_COM1_STANDBY_BCD).as_int32, 0x2250);  // 122.50
}

void PanelSessionTest::radios_start_inside_their_bands() {
    PanelSession session(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    const auto& tokens = session.host().tokens();
    // A frequency passes only if it lies between the band's ends and is its own nearest channel.
    // One inside the band but between two channels would be moved by nearest_channel_khz and so
    // fail.
    const auto in_band = [&](uint32_t token, const orrin::host::RadioBand& band) {
        const int32_t khz = orrin::host::bcd_to_khz(tokens.value(token).as_int32);
        return khz >= band.low_khz && khz <= band.high_khz &&
               orrin::host::nearest_channel_khz(khz, band) == khz;
    };
    for (uint32_t com : {ORRIN_TOKEN_COM1_ACTIVE_BCD, ORRIN_TOKEN_COM1_STANDBY_BCD,
                         ORRIN_TOKEN_COM2_ACTIVE_BCD, ORRIN_TOKEN_COM2_STANDBY_BCD})
        QVERIFY2(in_band(com, orrin::host::kComBand), std::to_string(com).c_str());
    for (uint32_t nav : {ORRIN_TOKEN_NAV1_ACTIVE_BCD, ORRIN_TOKEN_NAV1_STANDBY_BCD,
                         ORRIN_TOKEN_NAV2_ACTIVE_BCD, ORRIN_TOKEN_NAV2_STANDBY_BCD})
        QVERIFY2(in_band(nav, orrin::host::kNavBand), std::to_string(nav).c_str());
    // The ADF frequency is split over two tokens, which are joined here into tenths of a
    // kilohertz.
    const int32_t adf_tenths =
        orrin::host::adf_tenths_khz({tokens.value(ORRIN_TOKEN_ADF_FREQUENCY_BCD).as_int32,
                                     tokens.value(ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION).as_int32});
    // That is 190.0 to 1799.0 kHz.
    QVERIFY(adf_tenths >= 1900 && adf_tenths <= 17990);
    // Each hexadecimal digit is one digit of the code, so this is squawk 1200.
    QCOMPARE(tokens.value(ORRIN_TOKEN_SQUAWK_CODE).as_int32, 0x1200);
}

void PanelSessionTest::reload_moves_gauges_and_keeps_what_the_pilot_set() {
    ScratchAircraft scratch(two_windows(0));
    PanelSession session(scratch.module, scratch.aircraft, scratch.bitmaps);
    session.host().tokens().set_float64(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 120.0);
    // Set with capitals and read below in small letters: the lookup by name ignores case, and must
    // still do so after a reload.
    session.host().named().set("Workbench_Test_Value", 7);
    session.set_failure(5, true);
    // Panel.cfg has visible=0 for this window, so if it shows after a reload, that can only come
    // from the state kept by the session.
    session.host().set_window_visible(20, true);  // the pilot opened the pop-up
    QCOMPARE(place_of(session, "Airspeed"), QPointF(0, 0));

    // Checks the new panel and the old settings together, after each kind of reload. It asks the
    // session for its host and config anew every time and keeps no reference across a reload.
    const auto still_there = [&] {
        QCOMPARE(place_of(session, "Airspeed"), QPointF(300, 0));
        QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 120.0);
        QCOMPARE(session.host().named().value("workbench_test_value"), std::optional<int32_t>(7));
        QVERIFY(session.host().failure_active(5));
        QVERIFY(session.window_shown(session.config().windows[1]));
    };
    scratch.edit_panel(two_windows(300));
    // With false only Panel.cfg is read again; with true the module is loaded afresh too. An empty
    // string means the reload was done, otherwise it is the message to show.
    QCOMPARE(session.reload(false), std::string());
    still_there();

    // The module rebuilt: loaded afresh, with everything the pilot set.
    const std::filesystem::path running = session.host().module().file();
    scratch.rebuild_module();
    QCOMPARE(session.reload(true), std::string());
    QVERIFY(session.host().module().file() != running);
    still_there();
    // The freshly loaded gauge is given time to catch up with the token before its elements are
    // read.
    session.settle();
    const auto views = session.host().elements(session.host().find_gauge("Airspeed"));
    // A gauge can have several elements, so it is enough that one of them carries the 120 knots.
    QVERIFY(std::any_of(views.begin(), views.end(), [](const auto& view) {
        return view.value == std::optional<double>(120.0);  // the needle shows the token
    }));
}

void PanelSessionTest::popup_opened_by_hand_survives_a_reload_without_its_window() {
    // The main panel's S button opens the switch panel (ident 20, closed by
    // its Panel.cfg); a second panel has neither.
    const std::string with_popup =
        "[Window00]\nsize_mm=600,300\nvisible=1\nident=MAIN_PANEL\n"
        "gauge00=Orrin!Window Toggle 20, 0,0,100,100\n"
        "[Window01]\nsize_mm=200,200\nvisible=0\nident=20\n"
        "gauge00=Orrin!Window Close 20, 0,0,24,24\n";
    const std::string without_popup =
        "[Window00]\nsize_mm=600,300\nvisible=1\nident=MAIN_PANEL\n"
        "gauge00=Orrin!Airspeed, 0,0,200,200\n";
    ScratchAircraft scratch(with_popup);
    PanelSession session(scratch.module, scratch.aircraft, scratch.bitmaps);
    // The count is checked first because the panel without the pop-up has no windows[1] to look
    // at.
    const auto popup_shown = [&] {
        return session.config().windows.size() == 2 &&
               session.window_shown(session.config().windows[1]);
    };
    QVERIFY(!popup_shown());
    // The gauge is 100 by 100 with its corner at place_of(), so adding 50,50 clicks its middle.
    session.press(place_of(session, "Window Toggle 20") + QPointF(50, 50), MouseButton::left, 0);
    session.release();
    QVERIFY(popup_shown());

    scratch.edit_panel(without_popup);
    QCOMPARE(session.reload(false), std::string());
    // The window is now gone from the panel altogether, so its open state has to be remembered
    // apart from it, ready for when ident 20 comes back.
    QCOMPARE(session.config().windows.size(), std::size_t{1});
    scratch.edit_panel(with_popup);
    QCOMPARE(session.reload(false), std::string());
    QVERIFY(popup_shown());

    // The same with the module loaded afresh in between.
    scratch.edit_panel(without_popup);
    // Harder than the round above: both reloads replace the module as well, so the memory of the
    // open pop-up must outlive the module and the window.
    QCOMPARE(session.reload(true), std::string());
    scratch.edit_panel(with_popup);
    QCOMPARE(session.reload(true), std::string());
    QVERIFY(popup_shown());
}

void PanelSessionTest::rebuilt_windows_dll_is_loaded_afresh() {
    // Checked before ScratchAircraft is made, since its constructor copies the module and needs a
    // file to copy.
    if (std::string(ORRIN_WIN32_MODULE_PATH).empty()) QSKIP("no 32-bit Windows builds here");
    ScratchAircraft scratch(two_windows(0), ORRIN_WIN32_MODULE_PATH);
    PanelSession session(scratch.module, scratch.aircraft);  // bitmaps from its resources
    session.host().tokens().set_float64(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 120.0);
    // Kept to compare with the picture after the reload, in which the airspeed indicator stands
    // 300 units further right.
    const QImage before = session.render();
    const std::filesystem::path running = session.host().module().file();

    scratch.edit_panel(two_windows(300));
    scratch.rebuild_module();
    QCOMPARE(session.reload(true), std::string());
    QVERIFY(session.host().module().file() != running);
    // No bitmaps folder was given to this session, so the new copy must bring its pictures in its
    // own resources, as the first did.
    QVERIFY(session.host().module().has_bitmap_resources());
    QCOMPARE(place_of(session, "Airspeed"), QPointF(300, 0));
    QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 120.0);
    session.settle();
    QVERIFY(session.render() != before);
    QVERIFY(!session.fault());
}

// Two rows spoil Panel.cfg and leave the module alone. The third has a good Panel.cfg and a module
// that cannot load.
void PanelSessionTest::failed_reload_keeps_the_last_good_panel_data() {
    QTest::addColumn<QString>("panel_cfg");
    QTest::addColumn<bool>("break_module");
    QTest::addColumn<QString>("reported");
    QTest::newRow("a main panel without a size")
        << "[Window00]\nvisible=1\ngauge00=Orrin!Airspeed, 300,0\n" << false
        << "[Window00] has no size_mm";
    QTest::newRow("a file cut before its first window")
        << "[Window Titles]\nWindow00=Ma" << false << "has no [WindowNN] sections";
    // This Panel.cfg is valid and puts the indicator at 300, yet the test expects it to stay at 0:
    // when the module fails, the new panel must not be applied by itself.
    QTest::newRow("a module that does not load")
        << QString::fromStdString(two_windows(300)) << true << "Orrin.gau";
}

void PanelSessionTest::failed_reload_keeps_the_last_good_panel() {
    QFETCH(QString, panel_cfg);
    QFETCH(bool, break_module);
    QFETCH(QString, reported);
    ScratchAircraft scratch(two_windows(0));
    PanelSession session(scratch.module, scratch.aircraft, scratch.bitmaps);
    session.host().tokens().set_float64(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 120.0);

    scratch.edit_panel(panel_cfg.toStdString());
    // The session runs its private copy, so the file it was opened from can be overwritten under
    // it. The damage shows only when reload(true) tries to load it.
    if (break_module) write(scratch.module, "not a module at all\n");
    // The reload goes as far as the row needs: the module is loaded again only where it was
    // broken.
    const std::string message = session.reload(break_module);
    QVERIFY2(message.find("not reloaded") != std::string::npos, message.c_str());
    QVERIFY2(message.find(reported.toStdString()) != std::string::npos, message.c_str());
    // The private copy is never named: the module's own file is.
    if (break_module)
        QVERIFY2(message.find(scratch.module.string()) != std::string::npos, message.c_str());

    // A failed reload must change nothing: the old place and the token are still there, and the
    // lines below show that the old panel still runs and draws.
    QCOMPARE(place_of(session, "Airspeed"), QPointF(0, 0));
    QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 120.0);
    session.tick(0.05);
    QVERIFY(!session.fault());
    QVERIFY(!session.render().isNull());

    // Mended, it reloads.
    scratch.edit_panel(two_windows(300));
    // Needed by the row with the broken module; for the others it copies the same bytes again.
    scratch.rebuild_module();
    QCOMPARE(session.reload(break_module), std::string());
    QCOMPARE(place_of(session, "Airspeed"), QPointF(300, 0));
}

// A panel read again whose findings are only warnings takes the running
// one's place with everything it can draw, and lists its warnings.
void PanelSessionTest::reload_with_warnings_applies_what_it_can_data() {
    QTest::addColumn<QString>("panel_cfg");
    QTest::addColumn<QString>("warned");  // empty: no finding at all
    // Here nomenu and zorder are known keys, so a panel with them must come through without any
    // finding.
    QTest::newRow("the simulator's own keys") << QString::fromStdString(two_windows(
        300, "nomenu=1\nzorder=2\ngauge01=Orrin!Clock, 300,200,80,80\n")) << QString();
    QTest::newRow("a gauge partly outside its window")
        << QString::fromStdString(two_windows(300, "gauge01=Orrin!Clock, 550,200,80,80\n"))
        << "Panel.cfg line 6: gauge \"Clock\" ";
    QTest::newRow("a line naming a missing gauge")
        << QString::fromStdString(
               two_windows(300, "gauge01=Orrin!Clock, 300,200,80,80\ngauge02=Orrin!Clok, 0,0\n"))
        << "Panel.cfg line 7: no gauge named \"Clok\" in the module (did you mean \"Clock\"?)";
    QTest::newRow("a number that cannot be read")
        << QString::fromStdString(two_windows(
               300, "gauge01=Orrin!Clock, 300,200,80,80\ngauge02=Orrin!Altimeter, 4x0,0\n"))
        << "Panel.cfg line 7: gauge \"Altimeter\" left out: x: '4x0' is not a whole number";
    QTest::newRow("a line cut short at the end of the file")
        << QString::fromStdString(two_windows(300, "gauge01=Orrin!Clock, 300,200,80,80\n") +
                                  "gauge01=Orr")
        << "Panel.cfg line 12";
}

void PanelSessionTest::reload_with_warnings_applies_what_it_can() {
    QFETCH(QString, panel_cfg);
    QFETCH(QString, warned);
    ScratchAircraft scratch(two_windows(0));
    PanelSession session(scratch.module, scratch.aircraft, scratch.bitmaps);
    session.host().set_window_visible(20, true);  // the pilot opened the pop-up
    // The starting panel has no findings, so whatever is listed later comes from the reloaded one.
    QVERIFY(session.problems().empty());

    // The same edit is tried first with the module kept and then with it loaded afresh.
    for (const bool module_changed : {false, true}) {
        // Back to the clean panel, with the indicator at 0. Without this the second pass would
        // find the indicator at 300 already and could succeed without its reload doing anything.
        scratch.edit_panel(two_windows(0));
        QCOMPARE(session.reload(false), std::string());
        scratch.edit_panel(panel_cfg.toStdString());
        // Success even when there are warnings: they do not go into the returned text but into
        // problems(), read below.
        QCOMPARE(session.reload(module_changed), std::string());
        // Both edits of the save are in place: the airspeed indicator moved,
        // and the clock came with its size (drawn 80 units wide).
        QCOMPARE(place_of(session, "Airspeed"), QPointF(300, 0));
        const auto gauges = session.layout().on_screen(session.screen_size());
        const auto clock = std::find_if(gauges.begin(), gauges.end(), [](const auto& g) {
            return std::string(g.placed->line->name) == "Clock";
        });
        // Must come before the box is read, as find_if returns the end when there is no clock.
        QVERIFY(clock != gauges.end());
        QCOMPARE(clock->box.width(), 80.0);
        QVERIFY(session.window_shown(session.config().windows[1]));
        if (warned.isEmpty()) {
            // The clean reload and this one both leave the list empty.
            QCOMPARE(session.problems(), std::vector<std::string>());
        } else {
            // A reload replaces the list and does not add to it, so the second pass still finds
            // one warning.
            QCOMPARE(session.problems().size(), std::size_t{1});  // warned once
            // Only the start is compared, so a row need not spell out the whole message.
            QVERIFY2(session.problems().front().starts_with(warned.toStdString()),
                     session.problems().front().c_str());
        }
    }
}

void PanelSessionTest::faulty_panel_config_opens_what_it_can() {
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    // The numbers beside the text count the lines of the file, as the messages below do. Good
    // gauges stand before and after the faulty lines, to show that a bad line costs only itself.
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

    // In the order of the file, whatever the kind of fault. A missing size_mm is only a warning
    // here because [Window01] is a pop-up; in the main panel it is an error that stops the
    // reading.
    const std::vector<std::string> expected = {
        "Panel.cfg line 8: no gauge named \"No Such Gauge\" in the module",
        "Panel.cfg line 9: gauge \"Altimeter\" left out: x: '2x0' is not a whole number",
        "Panel.cfg line 10: gauge of another module: Other!Thing",
        "Panel.cfg line 11: position: '12' is out of range (0 to 8)",
        "Panel.cfg line 13: [Window01] has no size_mm; the window is not shown",
    };
    QCOMPARE(session.problems(), expected);
    const std::string message = orrin::workbench::problems_message(session.problems());
    for (const std::string& line : expected) QVERIFY(message.find(line) != std::string::npos);

    // Collects the gauges by name from the windows that are shown. Window Close 20 is missing
    // although its own line is good, because its window has no size and is not shown.
    std::vector<std::string> placed;
    for (const auto* window : session.layout().shown_windows())
        for (const auto& g : window->gauges) placed.push_back(g.line->name);
    QCOMPARE(placed, (std::vector<std::string>{"Airspeed", "Clock"}));
    // This aircraft folder has no flight in it, and the session opens all the same.
    QVERIFY(!session.flight().loaded());
    QVERIFY(!session.render().isNull());
}

void PanelSessionTest::unusable_panel_config_is_an_error() {
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    // The folder is still empty, so the constructor itself throws for want of a Panel.cfg.
    QVERIFY_THROWS_EXCEPTION(orrin::host::HostError, PanelSession(ORRIN_MODULE_PATH, aircraft));
    write(aircraft / "Panel" / "Panel.cfg", "[Window Titles]\nWindow00=Main\n");
    // Written out as a try, not with the macro above, because the message is checked too: it must
    // say what the file lacks.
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
    // Token 61 starts at 0 and rises evenly to 120 at 10 s, so the needle stands differently in
    // the first and the last frame. The session finds the file in the flights folder without being
    // told its name.
    write(aircraft / "flights" / "short.flight", "at 0 token 61 0\nat 10 ramp 61 120\n");
    PanelSession session(ORRIN_MODULE_PATH, aircraft);
    QVERIFY(session.flight().loaded());
    // A step of 4 s gives frames at 0, 4 and 8. The next would be at 12, past the end, so the last
    // is taken at 10 s instead.
    const auto frames = orrin::workbench::render_flight_frames(session, aircraft / "out", 4.0);
    QCOMPARE(frames.size(), std::size_t{4});  // at 0, 4, 8 and the end, 10 s
    // Frames are numbered from 0, so the fourth is 0003.
    QCOMPARE(frames.back().filename().string(), std::string("frame_0003.png"));
    QImage first(QString::fromStdString(frames.front().string()));
    QImage last(QString::fromStdString(frames.back().string()));
    QCOMPARE(first.size(), QSize(300, 300));
    QVERIFY(first != last);  // the needle moved
    // Drawing the frames moves the session's own flight along and leaves it at the end.
    QCOMPARE(session.flight().time_s(), 10.0);

    // With a step of zero the time would never move on, so it is refused with an error.
    QVERIFY_THROWS_EXCEPTION(orrin::host::HostError, orrin::workbench::render_flight_frames(
                                                         session, aircraft / "out", 0.0));
}

QTEST_MAIN(PanelSessionTest)
#include "panel_session_qtest.moc"
