#include "gauge_areas.h"

#include <cstdio>
#include <limits>

#include "help_texts.h"

namespace orrin::host {
namespace {

// The tool tip over an area's centre. The help group an area stands in by
// the list's nesting says nothing here: a gauge gives a button its help id
// by a parent closed at once over the button's box, and the pilot sees the
// help of whatever box lies under the pointer.
std::optional<ToolTip> tool_tip_over(const MouseLayout& layout, const AreaBox& box) {
    const int64_t x = static_cast<int64_t>(box.x) + box.width / 2;
    const int64_t y = static_cast<int64_t>(box.y) + box.height / 2;
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    if (x < lowest || x > highest || y < lowest || y > highest) return std::nullopt;
    return tool_tip_at(layout, static_cast<int32_t>(x), static_cast<int32_t>(y));
}

// A handler's area in words: those of the tool tip's help id, else the tool
// tip's own text, and which way a knob's half turns it.
std::string handler_action(const std::optional<ToolTip>& tip, int32_t cursor) {
    if (!tip) return "handler";
    std::string name(help_text(tip->help_id));
    if (name.empty()) name = tip->name;
    if (name.empty()) return "handler";
    switch (cursor) {
        case ORRIN_CURSOR_UP:
        case ORRIN_CURSOR_DOWN:
        case ORRIN_CURSOR_LEFT:
        case ORRIN_CURSOR_RIGHT:
            return name + " " + cursor_name(cursor);
        default:
            return name;
    }
}

std::string hex_id(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(id));
    return text;
}

}  // namespace

std::string ToolTip::text() const {
    const std::string id = std::to_string(help_id);
    if (help_id == 0) return name;
    if (name.empty()) return "Help id " + id;
    return name + " (help id " + id + ")";
}

std::optional<ToolTip> tool_tip_at(const MouseLayout& layout, int32_t x, int32_t y) {
    const HelpGroup* group = help_at(layout, x, y);
    if (group == nullptr) return std::nullopt;
    ToolTip tip{group->help_id, group->tooltip != nullptr ? std::string(group->tooltip)
                                                          : std::string(help_text(group->help_id))};
    return tip;
}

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
        const std::optional<ToolTip> tip = tool_tip_over(layout, area.box);
        if (tip) {
            d.help_id = tip->help_id;
            d.help = tip->text();
        }
        // The host sends a handler's clicks to the handler, whatever event
        // the row also names.
        if (area.handler != nullptr) {
            d.action = handler_action(tip, area.cursor);
        } else {
            d.event_id = area.event_id;
            const std::string_view name =
                event_name != nullptr ? event_name(area.event_id) : std::string_view();
            d.action = name.empty() ? hex_id(area.event_id) : std::string(name);
        }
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
