// The window gauges seen through the panel host: which window each click
// toggles or closes, what the handler answers, and the Panel Manager2 lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_fixture.h"

namespace orrin::test {
namespace {

using host::MouseButton;
using host::WindowOp;

// Clicks gauges through the panel host that HostTest provides and compares the window changes the
// host noted with the expected ones. window_ops turns those changes into Op values, whose
// defaulted equality lets whole lists be compared in one step. The host's list is emptied by
// reading it, so a test reads it after a click before it judges the next one. Other tests look at
// window visibility, at the hidden flag of a drawn element or at the help found under a point
// instead.
struct Op {
    uint32_t window;
    WindowOp op;
    bool operator==(const Op&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Op.
// With it a failed list comparison prints entries such as "toggle 20" instead of raw bytes.
void PrintTo(const Op& op, std::ostream* os) {
    *os << (op.op == WindowOp::toggle ? "toggle " : "close ") << op.window;
}

constexpr WindowOp kToggle = WindowOp::toggle;
constexpr WindowOp kClose = WindowOp::close;

class WindowGauges : public HostTest {
   protected:
    // Taking the changes also clears them: a second call without a click between gives an empty
    // list, and a change left unread would turn up in the next comparison. The order of the
    // changes is kept.
    std::vector<Op> window_ops() {
        std::vector<Op> out;
        for (const host::WindowChange& c : host().take_window_changes())
            out.push_back({c.ident, c.op});
        return out;
    }
};

TEST_F(WindowGauges, EachAreaTogglesOrClosesItsWindow) {
    const struct {
        const char* gauge;
        int x, y;
        // Compared with order and count, so "Window Toggle 0-28" must change window 28 first and
        // window 0 second.
        std::vector<Op> ops;
        // The handler's own return value: 1 for the tiles of Panel Manager and for its switch, 0
        // for the other gauges in this table.
        int32_t answer;
    } cases[] = {
        {"Panel Manager", 45, 45, {{20, kToggle}}, 1},
        {"Panel Manager", 45, 135, {{50, kToggle}}, 1},
        {"Panel Manager", 45, 225, {{10, kToggle}}, 1},
        {"Panel Manager", 45, 315, {{60, kToggle}}, 1},
        {"Panel Manager", 45, 405, {{225, kToggle}}, 1},
        {"Panel Manager", 45, 495, {{30, kToggle}}, 1},
        {"Panel Manager Switch", 15, 600, {{110, kToggle}}, 1},
        {"Radio Popup", 15, 300, {{30, kToggle}}, 0},
        // The close buttons of windows 10 and 20 toggle; the others close.
        {"Window Close 10", 13, 13, {{10, kToggle}}, 0},
        {"Window Close 20", 13, 13, {{20, kToggle}}, 0},
        {"Window Close 30", 13, 13, {{30, kClose}}, 0},
        {"Window Close 50", 13, 13, {{50, kClose}}, 0},
        {"Window Close 60", 13, 13, {{60, kClose}}, 0},
        {"Window Close 70", 13, 13, {{70, kClose}}, 0},
        {"Window Close 80", 13, 13, {{80, kClose}}, 0},
        {"Window Close 90", 13, 13, {{90, kClose}}, 0},
        {"Window Toggle 20", 50, 50, {{20, kToggle}}, 0},
        {"Window Toggle 30", 50, 50, {{30, kToggle}}, 0},
        {"Window Toggle 40", 50, 50, {{40, kToggle}}, 0},
        {"Window Toggle 0-28", 50, 50, {{28, kToggle}, {0, kToggle}}, 0},
        {"Icon Panel", 35, 40, {{10, kToggle}}, 0},
        {"Icon Panel", 105, 40, {{20, kToggle}}, 0},
        {"Icon Panel", 175, 40, {{30, kToggle}}, 0},
        {"Icon Panel", 35, 120, {{50, kToggle}}, 0},
        {"Icon Panel", 105, 120, {{70, kToggle}}, 0},
        {"Icon Panel", 175, 120, {{60, kToggle}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gauge << " at " << c.x << ", " << c.y);
        const host::ClickResult result = click(c.gauge, c.x, c.y);
        EXPECT_EQ(result.kind, host::ClickResult::Kind::handler);
        EXPECT_EQ(result.handler_result, c.answer);
        EXPECT_EQ(window_ops(), c.ops);
        // These clicks must act on windows alone, without also sending a key event.
        EXPECT_TRUE(events().empty());
    }
}

TEST_F(WindowGauges, ChecklistTileSendsItsKeyEvent) {
    // The seventh tile of the column: centres lie 90 apart from y = 45, so 45 + 6 * 90 = 585. It
    // answers with an event rather than a handler, hence the other result kind.
    const host::ClickResult result = click("Panel Manager", 45, 585);
    EXPECT_EQ(result.kind, host::ClickResult::Kind::event);
    EXPECT_EQ(result.event_id, ORRIN_EVENT_SHOW_CHECKLIST);
    EXPECT_TRUE(window_ops().empty());
}

TEST_F(WindowGauges, CloseButtonOfAnOpenWindowHidesIt) {
    // Both windows start visible, so the first click hides either one whether its button toggles
    // or closes. Only the second click tells the two apart.
    host().set_window_visible(10, true);
    host().set_window_visible(50, true);
    click("Window Close 10", 13, 13);
    click("Window Close 50", 13, 13);
    EXPECT_FALSE(host().window_visible(10));
    EXPECT_FALSE(host().window_visible(50));
    // A second click: the toggling button opens its window again, the
    // closing one keeps it shut.
    click("Window Close 10", 13, 13);
    click("Window Close 50", 13, 13);
    EXPECT_TRUE(host().window_visible(10));
    EXPECT_FALSE(host().window_visible(50));
}

TEST_F(WindowGauges, PanelManager2TilesWorkOnlyWhileUnlocked) {
    // Draws the gauge anew at each call, so the flag follows the lock as it is now and not as it
    // was at an earlier drawing.
    const auto tiles_hidden = [&] { return update_and_show("Panel Manager2")[1].hidden; };
    EXPECT_TRUE(tiles_hidden()) << "locked when the module loads";
    // The handler answers 1 even while locked, so its answer does not show whether a tile worked;
    // the empty list of changes does.
    EXPECT_EQ(click("Panel Manager2", 135, 135).handler_result, 1);
    EXPECT_TRUE(window_ops().empty()) << "a left click on a locked tile toggles nothing";

    // The lock carries over from step to step: this right click opens it for the tile loop, and
    // the one after the loop closes it again from another spot.
    EXPECT_EQ(click("Panel Manager2", 20, 20, MouseButton::right).handler_result, 1);
    EXPECT_TRUE(window_ops().empty()) << "a right click only unlocks";
    EXPECT_FALSE(tiles_hidden());

    const struct {
        int x, y;
        uint32_t window;
    } tiles[] = {{45, 45, 20},  {135, 45, 50},   {225, 45, 10},
                 {45, 135, 60}, {135, 135, 225}, {225, 135, 30}};
    for (const auto& t : tiles) {
        click("Panel Manager2", t.x, t.y);
        EXPECT_EQ(window_ops(), (std::vector<Op>{{t.window, kToggle}})) << t.x << ", " << t.y;
    }

    click("Panel Manager2", 250, 170, MouseButton::right);
    EXPECT_TRUE(tiles_hidden());
    // The same point toggled window 225 in the loop, so an empty list here is due to the lock and
    // not to a click beside the tile.
    click("Panel Manager2", 135, 135);
    EXPECT_TRUE(window_ops().empty());
}

TEST_F(WindowGauges, StripsAndButtonsCarryTheirToolTips) {
    const struct {
        const char* gauge;
        int x, y;
        std::string tooltip;
    } cases[] = {
        {"Panel Manager Switch", 15, 300, "Panel Manager"},
        {"Radio Popup", 15, 300, "Display Radio Stack On/Off"},
        {"Panel Manager2", 100, 100, "Panel Manager2"},
        {"NAV1-GPS Switch", 300, 100, "GPS/NAV1 drives HSI"},
    };
    for (const auto& c : cases) {
        const host::HelpGroup* help = host::help_at(host().mouse_layout(gauge(c.gauge)), c.x, c.y);
        // ASSERT, not EXPECT: the lines below read through this pointer, so the test has to end
        // here when no help lies under the point.
        ASSERT_NE(help, nullptr) << c.gauge;
        ASSERT_NE(help->tooltip, nullptr) << c.gauge;
        // The expected text is a std::string, which makes this compare characters and not
        // addresses.
        EXPECT_EQ(help->tooltip, c.tooltip);
        EXPECT_EQ(help->help_id, 0u) << c.gauge;
    }
}

}  // namespace
}  // namespace orrin::test
