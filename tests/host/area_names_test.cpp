// Every mouse area says what it does in words: each help id a gauge carries
// has its text in the host's table, a button given its help id by a parent
// closed at once shows that id (the navcom's transfer button, the KAP140's
// mode buttons), and an area answered by the gauge's own handler is named by
// the tool tip over it rather than "handler" (only where no tool tip lies, as
// over a window's close box, has a handler no other name).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gauge_areas.h"
#include "help_texts.h"
#include "host_fixture.h"
#include "simulator_model.h"

namespace orrin::test {
namespace {

using host::AreaDescription;

class AreaNamesTest : public HostTest {
   protected:
    std::vector<AreaDescription> areas_of(GAUGEHDR* g) {
        return host::describe_areas(host().mouse_layout(g), host::simulator_event_name);
    }
};

TEST_F(AreaNamesTest, EveryHelpIdOfEveryGaugeHasItsWords) {
    int help_ids = 0;
    for (GAUGEHDR* g : host().gauges()) {
        const std::string name = g->name != nullptr ? g->name : "";
        for (const host::HelpGroup& group : host().mouse_layout(g).groups) {
            if (group.help_id == 0) continue;
            ++help_ids;
            EXPECT_FALSE(host::help_text(group.help_id).empty())
                << name << ": help id " << group.help_id << " has no text";
        }
        // A handler's area is named wherever a tool tip lies over it.
        for (const AreaDescription& area : areas_of(g)) {
            if (!area.help.empty()) {
                EXPECT_NE(area.action, "handler") << name << " area " << area.number;
            }
            EXPECT_EQ(area.help.rfind("Help id", 0), std::string::npos)
                << name << " area " << area.number << ": " << area.help;
        }
    }
    EXPECT_GT(help_ids, 50) << "the gauges' help groups were read";
}

TEST_F(AreaNamesTest, AreasAreNamedByTheToolTipOverThem) {
    const struct {
        const char* gauge;
        int32_t x, y;        // a pixel of the area
        const char* action;  // what the area says a click does
        uint32_t help_id;    // of the tool tip over it
        const char* help;
    } cases[] = {
        // A parent closed at once over the button gives it its help id.
        {"KX165A Navcom1", 226, 220, "COM 1 swap", 42765, "Frequency transfer (help id 42765)"},
        {"KAP140 Autopilot", 260, 210, "Autopilot HDG", 0xad87, "Autopilot HDG (help id 44423)"},
        {"KAP140 Autopilot", 60, 210, "Autopilot AP", 0xab0e, "Autopilot AP (help id 43790)"},
        // Handlers under a tool tip of text alone; a knob's halves by the
        // way the cursor points.
        {"KX165A Navcom1", 850, 280, "Bendix/King KX165A Nav 1 down", 0,
         "Bendix/King KX165A Nav 1"},
        {"KX165A Navcom1", 850, 190, "Bendix/King KX165A Nav 1 up", 0, "Bendix/King KX165A Nav 1"},
        // Its help id's words before the group's own text.
        {"KT76C Transponder", 150, 200, "Transponder", 0xa70a,
         "Bendix/King KT76C Transponder (help id 42762)"},
        // An event area keeps the event's name; its help is the knob's.
        {"Altimeter", 30, 600, "Barometer down", 0xab3a, "Baro setting (help id 43834)"},
    };
    for (const auto& c : cases) {
        const std::vector<AreaDescription> areas = areas_of(gauge(c.gauge));
        const AreaDescription* area = host::described_area_at(areas, c.x, c.y);
        ASSERT_NE(area, nullptr) << c.gauge << " at " << c.x << ", " << c.y;
        EXPECT_EQ(area->action, c.action) << c.gauge;
        EXPECT_EQ(area->help_id, c.help_id) << c.gauge << " " << area->action;
        EXPECT_EQ(area->help, c.help) << c.gauge << " " << area->action;
        // The same as the tool tip there.
        const auto tip = host::tool_tip_at(host().mouse_layout(gauge(c.gauge)), c.x, c.y);
        ASSERT_TRUE(tip.has_value());
        EXPECT_EQ(tip->text(), c.help);
    }
}

}  // namespace
}  // namespace orrin::test
