// What the pilot set, carried from one panel host to the next: the pop-ups
// opened or closed by hand (also through panels that lose the window for a
// while), the failures, the tokens and named variables.
#include <QTest>
#include <memory>
#include <sstream>

#include "panel_config.h"
#include "pilot_settings.h"
#include "simulator_variables.h"

using orrin::host::PanelHost;
using orrin::workbench::PilotSettings;

namespace {

orrin::host::PanelConfig config_of(const std::string& text) {
    std::istringstream in(text);
    return orrin::host::read_panel_config(in);
}

// A main panel, the switch panel (ident 20, closed) and the radio stack
// (ident 30, open).
const char* kPanel =
    "[Window00]\nsize_mm=600,300\nvisible=1\nident=MAIN_PANEL\n"
    "[Window01]\nsize_mm=200,200\nvisible=0\nident=20\n"
    "[Window02]\nsize_mm=200,200\nvisible=1\nident=30\n";

// The windows as a new host starts them: as the Panel.cfg says, then as the
// pilot set them.
void start_windows(PanelHost& host, const orrin::host::PanelConfig& config,
                   const PilotSettings& pilot) {
    for (const auto& w : config.windows) host.set_window_visible(*w.numeric_ident(), w.visible);
    pilot.restore_windows(host);
}

}  // namespace

class PilotSettingsTest : public QObject {
    Q_OBJECT
   private slots:
    void windows_opened_or_closed_by_hand_follow();
    void a_window_keeps_its_state_through_panels_without_it();
    void failures_tokens_and_named_variables_follow();
};

void PilotSettingsTest::windows_opened_or_closed_by_hand_follow() {
    const auto config = config_of(kPanel);
    PilotSettings pilot;
    auto host = std::make_unique<PanelHost>(ORRIN_MODULE_PATH);
    start_windows(*host, config, pilot);
    host->set_window_visible(20, true);
    host->set_window_visible(30, false);
    pilot.note_windows(config, *host);
    QCOMPARE(pilot.window(20), std::optional<bool>(true));
    QCOMPARE(pilot.window(30), std::optional<bool>(false));
    QCOMPARE(pilot.window(0), std::nullopt);  // nobody touched it

    host.reset();
    host = std::make_unique<PanelHost>(ORRIN_MODULE_PATH);
    start_windows(*host, config, pilot);
    QVERIFY(host->window_visible(0));
    QVERIFY(host->window_visible(20));
    QVERIFY(!host->window_visible(30));
}

void PilotSettingsTest::a_window_keeps_its_state_through_panels_without_it() {
    const auto with_popup = config_of(kPanel);
    const auto without = config_of("[Window00]\nsize_mm=600,300\nvisible=1\nident=MAIN_PANEL\n");
    PilotSettings pilot;
    PanelHost host(ORRIN_MODULE_PATH);
    start_windows(host, with_popup, pilot);
    // A gauge opened the switch panel, and closed and opened the radio stack
    // again: both are the pilot's now, the radio stack as its file says too.
    host.set_window_visible(20, true);
    pilot.note_window_changes({{20, orrin::host::WindowOp::toggle},
                               {30, orrin::host::WindowOp::close},
                               {30, orrin::host::WindowOp::toggle}},
                              host);

    // A panel without them, then one with them again.
    pilot.note_windows(with_popup, host);
    start_windows(host, without, pilot);
    pilot.note_windows(without, host);
    auto with_popup_closed = config_of(kPanel);
    with_popup_closed.windows[2].visible = false;  // the radio stack now starts closed
    start_windows(host, with_popup_closed, pilot);
    QVERIFY(host.window_visible(20));
    QVERIFY(host.window_visible(30));
    QCOMPARE(pilot.window(20), std::optional<bool>(true));
    QCOMPARE(pilot.window(30), std::optional<bool>(true));
}

void PilotSettingsTest::failures_tokens_and_named_variables_follow() {
    PilotSettings pilot;
    pilot.set_failure(5, true);
    pilot.set_failure(6, true);
    pilot.set_failure(6, false);
    auto host = std::make_unique<PanelHost>(ORRIN_MODULE_PATH);
    pilot.give_to(*host);
    QVERIFY(host->failure_active(5) && !host->failure_active(6));
    host->tokens().set_float64(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 120.0);
    host->tokens().set_int32(ORRIN_TOKEN_COM1_ACTIVE_BCD, 0x1850);
    host->named().set("Workbench_Test_Value", 7);

    pilot.keep_values(*host);
    host.reset();
    host = std::make_unique<PanelHost>(ORRIN_MODULE_PATH);
    pilot.give_to(*host);
    QVERIFY(host->failure_active(5));
    QCOMPARE(host->tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 120.0);
    QVERIFY(host->tokens().is_int32(ORRIN_TOKEN_COM1_ACTIVE_BCD));
    QCOMPARE(host->tokens().value(ORRIN_TOKEN_COM1_ACTIVE_BCD).as_int32, 0x1850);
    QCOMPARE(host->named().value("workbench_test_value"), std::optional<int32_t>(7));
}

QTEST_MAIN(PilotSettingsTest)
#include "pilot_settings_qtest.moc"
