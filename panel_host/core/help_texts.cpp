/*
 * Turns a help id into panel words by a binary search over a constant table sorted by id. The
 * order is checked at compile time, so a row put in the wrong place stops the build instead of
 * making lookups miss. The lookup changes no state and returns a view of a string literal, which
 * stays valid for the whole run.
 */
#include "help_texts.h"

#include <algorithm>
#include <iterator>

namespace orrin::host {
namespace {

struct HelpText {
    uint32_t help_id;
    const char* text;
};

// Ascending by id, for the binary search.
constexpr HelpText kHelpTexts[] = {
    // radio stack
    {0xa704, "DME"},
    {0xa70a, "Transponder"},
    {0xa70d, "Frequency transfer"},  // a navcom's COM or NAV flip-flop button
    {0xa722, "Audio panel"},
    // instruments, switches and controls
    {0xab00, "ADF"},  // the receiver and its bearing indicator
    {0xab02, "Airspeed indicator"},
    {0xab07, "Altimeter"},
    {0xab0b, "Ammeter"},
    {0xab0c, "Annunciator panel"},
    {0xab0d, "Attitude indicator"},
    {0xab0e, "Autopilot AP"},
    {0xab0f, "Avionics master"},
    {0xab16, "Clock"},
    {0xab1d, "Exhaust gas temperature"},
    {0xab25, "Flaps"},
    {0xab27, "Fuel shutoff"},
    {0xab28, "Fuel flow"},
    {0xab29, "Left tank fuel"},
    {0xab2a, "Right tank fuel"},
    {0xab2d, "Fuel selector"},
    {0xab33, "Heading bug"},
    {0xab34, "Heading indicator"},
    {0xab35, "Heading gyro setting"},
    {0xab3a, "Baro setting"},
    {0xab3d, "Beacon light"},
    {0xab3e, "Landing light"},
    {0xab3f, "Navigation lights"},
    {0xab42, "Strobe lights"},
    {0xab43, "Taxi light"},
    {0xab4b, "Master switch"},
    {0xab4e, "Oil pressure"},
    {0xab4f, "Oil temperature"},
    {0xab53, "Elevator trim"},
    {0xab57, "Pitot heat"},
    {0xab65, "Starter"},
    {0xab66, "Suction"},
    {0xab67, "Fuel pump"},
    {0xab68, "Engine RPM"},
    {0xab69, "Airspeed calibration"},  // the true-airspeed ring's knob
    {0xab6b, "Mixture"},
    {0xab6c, "Throttle"},
    {0xab71, "Turn coordinator"},
    {0xab72, "VOR 1 indicator"},
    {0xab73, "VOR 1 course"},  // its OBS knob
    {0xab74, "VOR 2 indicator"},
    {0xab75, "VOR 2 course"},
    {0xab76, "Vertical speed"},
    {0xab77, "Magnetic compass"},
    // autopilot mode buttons
    {0xad82, "Autopilot REV"},
    {0xad83, "Autopilot APR"},
    {0xad85, "Autopilot NAV"},
    {0xad87, "Autopilot HDG"},
    {0xad8c, "Autopilot ALT"},
};

// Equal neighbours pass is_sorted, so a repeated id still compiles; the search then returns the
// first of its rows.
static_assert(std::is_sorted(std::begin(kHelpTexts), std::end(kHelpTexts),
                             [](const HelpText& a, const HelpText& b) {
                                 return a.help_id < b.help_id;
                             }),
              "help texts in ascending id");

}  // namespace

std::string_view help_text(uint32_t help_id) {
    const auto row = std::lower_bound(
        std::begin(kHelpTexts), std::end(kHelpTexts), help_id,
        [](const HelpText& r, uint32_t id) { return r.help_id < id; });
    // lower_bound stops at the first row whose id is not below help_id, so a hit still needs the
    // equality test: 0xa705 lands on the 0xa70a row and 0 on the first row, and both give an empty
    // view. An id above 0xad8c reaches the end, which has to be tested before row is dereferenced.
    if (row == std::end(kHelpTexts) || row->help_id != help_id) return {};
    return row->text;
}

}  // namespace orrin::host
