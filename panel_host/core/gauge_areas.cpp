#include "gauge_areas.h"

#include <cstdio>

namespace orrin::host {
namespace {

// The help id a click area shows: that of its innermost group with one.
uint32_t help_id_of(const MouseLayout& layout, int group) {
    // A group's outer index is always below its own, so the walk ends.
    while (group >= 0 && static_cast<std::size_t>(group) < layout.groups.size()) {
        const HelpGroup& g = layout.groups[static_cast<std::size_t>(group)];
        if (g.help_id != 0) return g.help_id;
        group = g.outer;
    }
    return 0;
}

std::string hex_id(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(id));
    return text;
}

}  // namespace

std::vector<AreaDescription> describe_areas(const MouseLayout& layout, EventNamer event_name) {
    std::vector<AreaDescription> out;
    out.reserve(layout.areas.size());
    for (const ClickArea& area : layout.areas) {
        AreaDescription d;
        d.number = area.number;
        d.box = area.box;
        d.cursor = area.cursor;
        d.left = (area.mouse_flags & ORRIN_MOUSE_LEFT) != 0;
        d.right = (area.mouse_flags & ORRIN_MOUSE_RIGHT) != 0;
        d.repeats = (area.mouse_flags & ORRIN_MOUSE_REPEAT) != 0;
        // The host sends a handler's clicks to the handler, whatever event
        // the row also names.
        if (area.handler != nullptr) {
            d.action = "handler";
        } else {
            d.event_id = area.event_id;
            const std::string_view name =
                event_name != nullptr ? event_name(area.event_id) : std::string_view();
            d.action = name.empty() ? hex_id(area.event_id) : std::string(name);
        }
        d.help_id = help_id_of(layout, area.group);
        out.push_back(std::move(d));
    }
    return out;
}

const AreaDescription* described_area_at(const std::vector<AreaDescription>& areas, int32_t x,
                                         int32_t y) {
    for (const AreaDescription& area : areas)
        if ((area.left || area.right) && area.box.contains(x, y)) return &area;
    return nullptr;
}

const char* cursor_name(int32_t cursor) {
    switch (cursor) {
        case ORRIN_CURSOR_NONE:
            return "none";
        case ORRIN_CURSOR_DISPLAY:
            return "display";
        case ORRIN_CURSOR_UP:
            return "up";
        case ORRIN_CURSOR_DOWN:
            return "down";
        case ORRIN_CURSOR_LEFT:
            return "left";
        case ORRIN_CURSOR_RIGHT:
            return "right";
        case ORRIN_CURSOR_HAND:
            return "hand";
        default:
            return "other";
    }
}

}  // namespace orrin::host
