// The help the host shows over each part of the flight instruments: the
// whole face, and each knob its own.
#include "instrument_fixture.h"

namespace orrin::test {
namespace {

using InstrumentHelpTest = InstrumentTest;

// The knobs lie inside the face area, so at a knob the inner help must win over that of the face:
// the altimeter answers 0xab07 at its centre and 0xab3a over its knob. The two knobs of the
// heading indicator must be told apart as well.
TEST_F(InstrumentHelpTest, EachKnobHasItsOwnHelpInsideTheFace) {
    const struct {
        const char* gauge;
        int x, y;
        uint32_t help_id;
    } cases[] = {
        {"Airspeed", 350, 350, 0xab02},
        {"Airspeed", 100, 600, 0xab69},
        {"Altimeter", 350, 350, 0xab07},
        {"Altimeter", 60, 620, 0xab3a},
        {"Vertical Speed", 425, 425, 0xab76},
        {"Attitude Indicator", 300, 550, 0xab0d},
        {"Turn Coordinator", 300, 300, 0xab71},
        {"Heading Indicator", 300, 300, 0xab34},
        {"Heading Indicator", 50, 540, 0xab35},
        {"Heading Indicator", 540, 540, 0xab33},
        {"Compass", 300, 300, 0xab77},
        {"VOR1", 300, 300, 0xab72},
        {"VOR1", 50, 550, 0xab73},
        {"VOR2", 300, 300, 0xab74},
        {"VOR2", 50, 550, 0xab75},
    };
    for (const auto& c : cases) {
        // The lookup uses the same mouse layout as clicks do, yet needs no click area: several of
        // these points take no clicks.
        const host::HelpGroup* help = host::help_at(host().mouse_layout(gauge(c.gauge)), c.x, c.y);
        ASSERT_NE(help, nullptr) << c.gauge << " at " << c.x << ", " << c.y;
        EXPECT_EQ(help->help_id, c.help_id) << c.gauge << " at " << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace orrin::test
