// gauge_areas.h - what a gauge's mouse list offers a pilot, area by area:
// where the area lies in the gauge's pixels, the cursor it shows, the buttons
// it takes, what a click does (a key event, or the gauge's own handler) and
// the help id of the group it stands in. Read once from the mouse layout; the
// workbench draws it over the gauges and `orrin-host areas` prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mouse_dispatch.h"

namespace orrin::host {

struct AreaDescription {
    int number = 0;  // from 1, in list order
    AreaBox box;     // in the gauge's pixels
    int32_t cursor = 0;
    bool left = false;     // takes the left button
    bool right = false;    // takes the right button
    bool repeats = false;  // repeated while the button is held
    // The key event a click sends; nothing when the gauge's handler answers.
    std::optional<uint32_t> event_id;
    // The event's name, its id ("0x10068") when it has no name, or "handler".
    std::string action;
    uint32_t help_id = 0;  // of the innermost group that has one; 0 for none
};

// The name of a key event, or empty when it has none.
using EventNamer = std::string_view (*)(uint32_t event_id);

// Every click area of the layout, in list order.
std::vector<AreaDescription> describe_areas(const MouseLayout& layout, EventNamer event_name);

// The first described area that contains the point (for either button), or
// null: the area a click of its buttons there reaches.
const AreaDescription* described_area_at(const std::vector<AreaDescription>& areas, int32_t x,
                                         int32_t y);

// "hand", "up", "display", ... for an ORRIN_CURSOR_* number; "other" else.
const char* cursor_name(int32_t cursor);

}  // namespace orrin::host
