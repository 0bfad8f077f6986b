/*
 * Finds the needle behind each printed scale in the module's gauge records and copies its pivot
 * and points into a Scale. The first call of either public function walks kPlaces once: find_gauge
 * looks up the gauge by name, and find_needle counts through its element tree to the wanted
 * needle. Later calls read the same stored result. A needle that is not found leaves an empty
 * Scale and a message, so callers can check missing_needles before they trust what they draw.
 */
#include "needle_scales.h"

#include <array>
#include <cstring>
#include <iterator>

#include "module_exports.h"

namespace orrin::artwork {
namespace {

// Where each needle is: the name its gauge has in the module's table, and
// its place among that gauge's needles that read through a table, counted
// from 0 in drawing order (each element before its children).
struct NeedlePlace {
    Needle needle;
    const char* gauge;
    int table_needle;
};

// A gauge with several table needles has a row for each, told apart by the count; the altimeter's
// row takes its second such needle.
constexpr NeedlePlace kPlaces[] = {
    {Needle::airspeed, "Airspeed", 0},
    {Needle::altimeter_thousands, "Altimeter", 1},
    {Needle::vertical_speed, "Vertical Speed", 0},
    {Needle::turn_rate, "Turn Coordinator", 0},
    {Needle::vor1_course, "VOR1", 0},
    {Needle::vor1_glide_slope, "VOR1", 1},
    {Needle::vor2_course, "VOR2", 0},
    {Needle::engine_rpm, "RPM Indicator", 0},
    {Needle::exhaust_gas_temperature, "EGT - Fuel Flow Indicator", 0},
    {Needle::fuel_flow, "EGT - Fuel Flow Indicator", 1},
    {Needle::suction, "Vacuum-Amps", 0},
    {Needle::ammeter, "Vacuum-Amps", 1},
    {Needle::left_tank, "Fuel Gauge", 0},
    {Needle::right_tank, "Fuel Gauge", 1},
    {Needle::oil_temperature, "Oil Temp-Pressure", 0},
    {Needle::oil_pressure, "Oil Temp-Pressure", 1},
    {Needle::fuel_selector_handle, "Fuel Selector", 0},
};

// Counts from the last enumerator, 16 + 1 = 17, so fuel_selector_handle must stay last, or this
// line must change with the enum.
constexpr size_t kNeedleCount = static_cast<size_t>(Needle::fuel_selector_handle) + 1;

constexpr bool one_row_per_needle_in_order() {
    // Checked first, so the loop cannot index past the end of the table.
    if (std::size(kPlaces) != kNeedleCount) return false;
    for (size_t i = 0; i < kNeedleCount; ++i)
        if (static_cast<size_t>(kPlaces[i].needle) != i) return false;
    return true;
}
static_assert(one_row_per_needle_in_order(), "one place for each needle, in the order of Needle");

const GAUGEHDR* find_gauge(const char* name) {
    // The list ends with a null pointer. Gauges without a name are skipped because strcmp needs a
    // string, and the first match wins.
    for (GAUGEHDR* const* gauge = Linkage.gauges; *gauge != nullptr; ++gauge)
        if ((*gauge)->name != nullptr && std::strcmp((*gauge)->name, name) == 0) return *gauge;
    return nullptr;
}

// From element on, in drawing order (each element before its children): the
// needle with a table that comes after `remaining` others; counts `remaining`
// down for each one it passes.
const NeedleElement* find_table_needle(const ElementHeader* element, int& remaining) {
    if (element->kind == ORRIN_ELEMENT_NEEDLE) {
        const auto* needle = reinterpret_cast<const NeedleElement*>(element);
        // The count drops only for needles with a table, since the null test comes first. For
        // place 1, the first such needle sees 1 and leaves 0, and the second sees 0 and is
        // returned.
        if (needle->table != nullptr && remaining-- == 0) return needle;
    }
    if (element->children == nullptr) return nullptr;
    for (ElementHeader* const* child = element->children; *child != nullptr; ++child)
        if (const NeedleElement* found = find_table_needle(*child, remaining)) return found;
    return nullptr;
}

const NeedleElement* find_needle(const GAUGEHDR& gauge, int table_needle) {
    if (gauge.element_list == nullptr) return nullptr;
    // One count runs across all top-level elements, passed by reference, so needles in earlier
    // branches are counted too.
    int remaining = table_needle;
    for (ElementHeader* const* element = gauge.element_list; *element != nullptr; ++element)
        if (const NeedleElement* found = find_table_needle(*element, remaining)) return found;
    return nullptr;
}

struct Scales {
    std::array<Scale, kNeedleCount> scales;
    std::vector<std::string> missing;
};

// Read once, on first use: the gauges' records are constants of the program.
const Scales& scales() {
    static const Scales read = [] {
        Scales s;
        for (const NeedlePlace& place : kPlaces) {
            const GAUGEHDR* gauge = find_gauge(place.gauge);
            if (gauge == nullptr) {
                s.missing.push_back("the module has no gauge \"" + std::string(place.gauge) + "\"");
                continue;
            }
            const NeedleElement* needle = find_needle(*gauge, place.table_needle);
            // A table without points counts as missing, so a stored scale has at least one point
            // to aim at.
            if (needle == nullptr || needle->point_count == 0) {
                s.missing.push_back("gauge \"" + std::string(place.gauge) +
                                    "\" has no needle with a table at place " +
                                    std::to_string(place.table_needle));
                continue;
            }
            s.scales[static_cast<size_t>(place.needle)] =
                Scale(QPointF(needle->header.position_x, needle->header.position_y),
                      std::vector<NeedlePoint>(needle->table, needle->table + needle->point_count));
        }
        return s;
    }();
    return read;
}

}  // namespace

const Scale& needle_scale(Needle needle) { return scales().scales[static_cast<size_t>(needle)]; }

const std::vector<std::string>& missing_needles() { return scales().missing; }

}  // namespace orrin::artwork
