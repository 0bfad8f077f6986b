// What the mouse finds on the sample aircraft's panel: the click repeat's
// timing, the cursor and tool tip of an area (the words of its help id, as
// every area describes itself too), the window, gauge, area, places and drawn
// size under the pointer, and a held click that lets go when its gauge's
// window closes.
#include <QTest>
#include <memory>

#include "bitmap_store.h"
#include "panel_config.h"
#include "panel_layout.h"
#include "panel_pointer.h"
#include "simulator_model.h"

using orrin::host::MouseButton;
using orrin::workbench::ClickRepeater;
using orrin::workbench::PanelPointer;

namespace {

// The sample aircraft's panel laid out for the module, with a pointer over it.
struct SamplePanel {
    orrin::host::PanelHost host{ORRIN_MODULE_PATH};
    std::unique_ptr<orrin::render::BitmapStore> bitmaps = orrin::render::BitmapStore::for_module(
        host.module(), orrin::render::BitmapStore::default_folder(ORRIN_MODULE_PATH));
    orrin::host::PanelConfig config = orrin::host::read_panel_config(
        std::filesystem::path(ORRIN_SAMPLE_AIRCRAFT) / "Panel" / "Panel.cfg");
    orrin::render::PanelLayout layout{host, *bitmaps, config};
    PanelPointer pointer{host, layout};

    SamplePanel() {
        orrin::host::attach_simulator_model(host);
        layout.seed_windows();
    }
    GAUGEHDR* gauge(const char* name) const { return host.find_gauge(name); }
};

}  // namespace

class PanelPointerTest : public QObject {
    Q_OBJECT
   private slots:
    void repeat_timing_data();
    void repeat_timing();
    void cursors_and_tool_tips();
    void areas_say_what_their_tool_tips_say();
    void pointer_names_window_gauge_area_and_places();
    void held_click_lets_go_when_its_window_closes();
};

void PanelPointerTest::repeat_timing_data() {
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

void PanelPointerTest::repeat_timing() {
    QFETCH(bool, repeats);
    QFETCH(QList<qint64>, times_ms);
    QFETCH(QList<int>, due);
    ClickRepeater repeater;
    repeater.press(0, repeats);
    for (qsizetype i = 0; i < times_ms.size(); ++i) QCOMPARE(repeater.due(times_ms[i]), due[i]);
    repeater.release();
    QCOMPARE(repeater.due(10'000), 0);
}

void PanelPointerTest::cursors_and_tool_tips() {
    SamplePanel panel;
    GAUGEHDR* navcom = panel.gauge("KX165A Navcom1");
    auto at = [&](double x, double y) { return *panel.pointer.screen_point(navcom, {x, y}); };
    QCOMPARE(panel.pointer.cursor_at(at(226, 220)), std::optional<int32_t>(ORRIN_CURSOR_HAND));
    QCOMPARE(panel.pointer.cursor_at(at(340, 190)), std::optional<int32_t>(ORRIN_CURSOR_UP));
    QCOMPARE(panel.pointer.cursor_at(at(340, 270)), std::optional<int32_t>(ORRIN_CURSOR_DOWN));
    QCOMPARE(panel.pointer.tooltip_at(at(100, 60)),
             std::optional<std::string>("Bendix/King KX165A Com 1"));
    QCOMPARE(panel.pointer.tooltip_at(at(600, 60)),
             std::optional<std::string>("Bendix/King KX165A Nav 1"));
    // A help id is shown by its words, the id beside them.
    QCOMPARE(panel.pointer.tooltip_at(at(226, 220)),
             std::optional<std::string>("Frequency transfer (help id 42765)"));
    // Outside every window: nothing.
    QVERIFY(!panel.pointer.gauge_at({-5, -5}));
    QVERIFY(!panel.pointer.cursor_at({-5, -5}));
}

void PanelPointerTest::areas_say_what_their_tool_tips_say() {
    SamplePanel panel;
    panel.host.set_window_visible(30, true);  // the radio stack
    for (const char* name : {"KX165A Navcom1", "KAP140 Autopilot", "KT76C Transponder"}) {
        GAUGEHDR* g = panel.gauge(name);
        QVERIFY2(g != nullptr, name);
        for (const orrin::host::AreaDescription& area : panel.pointer.areas(g)) {
            const QPointF centre(area.box.x + area.box.width / 2 + 0.5,
                                 area.box.y + area.box.height / 2 + 0.5);
            const auto tip = panel.pointer.tooltip_at(*panel.pointer.screen_point(g, centre));
            QCOMPARE(tip.value_or(""), area.help);
            QVERIFY2(area.action != "handler", name);
        }
    }
    // The status line names a handler's area by the tool tip over it.
    GAUGEHDR* autopilot = panel.gauge("KAP140 Autopilot");
    const auto info =
        panel.pointer.pointer_at(*panel.pointer.screen_point(autopilot, {260.5, 210.5}));
    QVERIFY(info && info->area != nullptr);
    QVERIFY(!info->area->event_id);
    const std::string text = orrin::workbench::pointer_text(*info);
    QVERIFY2(text.find(": Autopilot HDG | gauge 260, 210 |") != std::string::npos, text.c_str());
}

void PanelPointerTest::pointer_names_window_gauge_area_and_places() {
    SamplePanel panel;
    GAUGEHDR* navcom = panel.gauge("KX165A Navcom1");
    panel.host.set_window_visible(30, true);  // the radio stack
    // The COM knob's outer ring, upper half.
    const QPointF screen = *panel.pointer.screen_point(navcom, {340.5, 190.5});
    const auto info = panel.pointer.pointer_at(screen);
    QVERIFY(info.has_value());
    QCOMPARE(info->window, std::string("Window01 (Radio Stack)"));
    QCOMPARE(info->gauge, std::string("KX165A Navcom1"));
    QCOMPARE(info->point.x, 340);
    QCOMPARE(info->point.y, 190);
    QVERIFY(info->area != nullptr);
    QCOMPARE(info->area->cursor, ORRIN_CURSOR_UP);
    QVERIFY(info->area->left && info->area->repeats);

    // What the area says a click does is what a click there does.
    const auto click = panel.pointer.press(screen, MouseButton::left, 0);
    panel.pointer.release();
    QCOMPARE(info->area->event_id, std::optional<uint32_t>(click.event_id));
    QCOMPARE(info->area->action, std::string(orrin::host::simulator_event_name(click.event_id)));
    QVERIFY(!info->area->action.empty());

    // In the radio stack's own units: its line places the gauge at 0, 102,
    // 500 by 161, whatever size the window is drawn at.
    for (const auto& g : panel.layout.on_screen(panel.layout.screen_size()))
        if (g.placed->gauge == navcom) {
            QCOMPARE(info->panel_units.x(), 0 + 340.5 * 500 / g.placed->natural.width());
            QCOMPARE(info->panel_units.y(), 102 + 190.5 * 161 / g.placed->natural.height());
        }
    QCOMPARE(info->drawn_size, QSizeF(500, 161));
    const std::string text = orrin::workbench::pointer_text(*info);
    QVERIFY2(text.find("Window01 (Radio Stack) | KX165A Navcom1 | area " +
                       std::to_string(info->area->number) + ": " + info->area->action +
                       " | gauge 340, 190 | Panel.cfg ") == 0,
             text.c_str());
    QVERIFY2(text.size() > 18 && text.substr(text.size() - 18) == " | drawn 500 x 161",
             text.c_str());
    QVERIFY(!panel.pointer.pointer_at({-5, -5}));
}

void PanelPointerTest::held_click_lets_go_when_its_window_closes() {
    SamplePanel panel;
    panel.host.set_window_visible(30, true);
    const QPointF knob = *panel.pointer.screen_point(panel.gauge("KX165A Navcom1"), {340, 190});
    panel.pointer.press(knob, MouseButton::left, 0);
    QVERIFY(panel.pointer.held());
    QCOMPARE(panel.pointer.repeats_due(500), 2);  // at 400 and 500 ms
    panel.pointer.release_if_hidden();
    QVERIFY(panel.pointer.held());

    panel.host.set_window_visible(30, false);
    panel.pointer.release_if_hidden();
    QVERIFY(!panel.pointer.held());
    QCOMPARE(panel.pointer.repeats_due(2000), 0);
    // A press outside every gauge holds nothing.
    QCOMPARE(panel.pointer.press({-5, -5}, MouseButton::left, 0).area, nullptr);
    QVERIFY(!panel.pointer.held());
}

QTEST_MAIN(PanelPointerTest)
#include "panel_pointer_qtest.moc"
