// gauge_areas.h - what a gauge's mouse list offers a pilot, area by area:
// where the area lies in the gauge's pixels, the cursor it shows, the buttons
// it takes, what a click does (a key event, or the gauge's own handler) and
// the tool tip shown over it, with its help id. Read once from the mouse
// layout; the workbench draws it over the gauges and `orrin-host areas`
// prints it. The tool tip itself is found here too, so that both show the
// same help id and the same words (help_texts).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mouse_dispatch.h"

namespace orrin::host {

// What the tool tip shows at a point of a gauge: the innermost help group
// there that has a text or a help id (as help_at finds it).
struct ToolTip {
    uint32_t help_id = 0;  // 0 when the group has only a text
    // The group's own text, else the help id's words from help_texts; empty
    // for a help id the table lacks.
    std::string name;

    // As the tool tip reads: "Autopilot HDG (help id 44423)", the name alone
    // without a help id, "Help id 44423" without a name.
    std::string text() const;
};

// The tool tip at a point of the gauge's pixels, or nothing where no group
// with a text or a help id lies.
std::optional<ToolTip> tool_tip_at(const MouseLayout& layout, int32_t x, int32_t y);

struct AreaDescription {
    int number = 0;  // from 1, in list order
    AreaBox box;     // in the gauge's pixels
    int32_t cursor = 0;
    bool left = false;     // takes the left button
    bool right = false;    // takes the right button
    bool repeats = false;  // repeated while the button is held
    // The key event a click sends; nothing when the gauge's handler answers.
    std::optional<uint32_t> event_id;
    // What a click does, in words: the event's name, or its id ("0x10068")
    // when it has no name. A handler's area is named by the tool tip over it,
    // by the words of its help id ("Autopilot HDG") or else its own text,
    // with the way its cursor points ("... down") for the halves of a knob;
    // "handler" only where no tool tip names it.
    std::string action;
    // The tool tip over the area's centre, as the workbench shows it there:
    // its help id (0 for none) and its text (empty for none).
    uint32_t help_id = 0;
    std::string help;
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
