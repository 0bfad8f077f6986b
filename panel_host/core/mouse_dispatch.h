// mouse_dispatch.h - a gauge's mouse list read into click areas and help
// groups, and the area a click lands in.
//
// The list is read as the simulator reads it: a parent opens a group, an end
// of parent closes the innermost open one (and is ignored when none is open),
// children are click areas wherever they stand, also after the outermost
// parent was closed, and a tool-tip record names the text of the innermost
// open parent. A parent closed at once only gives its box a help id.
#pragma once

#include <cstdint>
#include <vector>

#include "gauge_model.h"

namespace orrin::host {

struct AreaBox {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool whole_gauge = false;  // a parent's box of 0, 0, 0, 0

    bool contains(int32_t px, int32_t py) const;
};

struct ClickArea {
    AreaBox box;
    int32_t cursor = 0;
    uint32_t mouse_flags = 0;
    uint32_t event_id = 0;
    MouseHandler handler = nullptr;
    int group = -1;  // index into MouseLayout::groups, -1 outside every parent
    int number = 0;  // from 1 among the areas, in list order
};

struct HelpGroup {
    AreaBox box;
    uint32_t help_id = 0;
    const char* tooltip = nullptr;
    int outer = -1;  // enclosing group, -1 for none
};

struct MouseLayout {
    std::vector<ClickArea> areas;   // in list order
    std::vector<HelpGroup> groups;  // in list order
};

// Reads a list up to its end-of-list record (at most max_records records).
MouseLayout read_mouse_list(const MouseArea* list, std::size_t max_records = 4096);

// The first area in list order that contains the point and reacts to the
// click's button (flags ORRIN_MOUSE_LEFT or ORRIN_MOUSE_RIGHT), or null.
const ClickArea* area_at(const MouseLayout& layout, int32_t x, int32_t y, uint32_t click_flags);

// The innermost group that contains the point and has a tool tip or a help
// id, or null.
const HelpGroup* help_at(const MouseLayout& layout, int32_t x, int32_t y);

}  // namespace orrin::host
