/*
 * Flattens a gauge's nested mouse list into two vectors and answers point queries against them.
 * read_mouse_list keeps a stack of open groups while it scans, and records nesting as indices,
 * which stay valid when the vectors grow. area_at takes the first match and help_at the last, so
 * list order decides between overlapping boxes. Both return pointers into the layout, which must
 * outlive them unchanged.
 */
#include "mouse_dispatch.h"

namespace orrin::host {

bool AreaBox::contains(int32_t px, int32_t py) const {
    if (whole_gauge) return true;
    // Widened to 64 bits so that extreme coordinates cannot overflow the subtraction. The far
    // edges are outside: x = 10 with width 5 takes 10 to 14, and a width of 0 takes nothing.
    const int64_t dx = static_cast<int64_t>(px) - x;
    const int64_t dy = static_cast<int64_t>(py) - y;
    return dx >= 0 && dy >= 0 && dx < width && dy < height;
}

namespace {

AreaBox box_of(const MouseArea& record, bool zero_means_whole) {
    AreaBox b{record.x, record.y, record.width, record.height, false};
    // Only parents pass true, so a child of 0, 0, 0, 0 contains no point.
    b.whole_gauge = zero_means_whole && record.x == 0 && record.y == 0 && record.width == 0 &&
                    record.height == 0;
    return b;
}

}  // namespace

MouseLayout read_mouse_list(const MouseArea* list, std::size_t max_records) {
    MouseLayout layout;
    std::vector<int> open;  // stack of open groups
    for (std::size_t i = 0; list != nullptr && i < max_records; ++i) {
        const MouseArea& record = list[i];
        switch (record.kind) {
            case ORRIN_MOUSE_END_OF_LIST:
                return layout;
            case ORRIN_MOUSE_PARENT:
                layout.groups.push_back(HelpGroup{box_of(record, true), record.help_id, nullptr,
                                                  open.empty() ? -1 : open.back()});
                open.push_back(static_cast<int>(layout.groups.size()) - 1);
                break;
            case ORRIN_MOUSE_END_OF_PARENT:
                if (!open.empty()) open.pop_back();
                break;
            case ORRIN_MOUSE_TOOLTIP:
                if (!open.empty()) layout.groups[open.back()].tooltip = record.action.tooltip;
                break;
            case ORRIN_MOUSE_CHILD:
                layout.areas.push_back(ClickArea{
                    box_of(record, false), record.cursor, record.mouse_flags, record.event_id,
                    record.action.handler, open.empty() ? -1 : open.back(),
                    static_cast<int>(layout.areas.size()) + 1});
                break;
            default:
                break;
        }
    }
    return layout;
}

const ClickArea* area_at(const MouseLayout& layout, int32_t x, int32_t y, uint32_t click_flags) {
    // With neither button flag set this is 0 and no area matches.
    const uint32_t buttons = click_flags & (ORRIN_MOUSE_LEFT | ORRIN_MOUSE_RIGHT);
    for (const ClickArea& area : layout.areas)
        if ((area.mouse_flags & buttons) != 0 && area.box.contains(x, y)) return &area;
    return nullptr;
}

const HelpGroup* help_at(const MouseLayout& layout, int32_t x, int32_t y) {
    const HelpGroup* found = nullptr;
    for (const HelpGroup& group : layout.groups) {
        if (!group.box.contains(x, y)) continue;
        if (group.tooltip == nullptr && group.help_id == 0) continue;
        // Later groups in the list are nested in, or stand beside, earlier ones.
        found = &group;
    }
    return found;
}

}  // namespace orrin::host
