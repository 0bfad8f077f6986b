// link_table.h - the one mapping between the simulator's token variables and
// FlightGear's property tree, used both ways: one row per token variable the
// gauges read, with the properties it is made of, the conversion, what the
// gauge can show, and whether FlightGear takes the value back.
//
// The stream sends every property of the table once, in table order (the
// packet layout, link_layout()); the link turns a packet into tokens row by
// row, and after a key event sends the rows whose tokens changed back to their
// properties.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "link_units.h"

namespace orrin::flightgear {

// Whether FlightGear takes a token's value back.
enum class Back : uint8_t {
    no,               // FlightGear computes it: the stream sets it, nothing is sent
    yes,              // a key event's change is sent to the row's properties
    autopilot_modes,  // sent with the autopilot's other modes, all at once
    not_carried,      // FlightGear has no such value: our simulator model keeps it
};

// What the gauge can show: a value past the ends is held to them, or taken
// round the circle.
struct Hold {
    double low = -1.0e9;
    double high = 1.0e9;
    bool wraps = false;  // degrees: 0 <= value < 360
};

struct LinkRow {
    uint32_t token = 0;
    std::array<std::string_view, kMaxRowProperties> properties{};  // "" after the last
    Conversion conversion{};
    std::string_view unit{};  // FlightGear's unit to the token's, as the README's table names it
    Hold hold{};
    double resolution = 0.0;  // the smallest change its gauge shows; 0 for a state, which steps
    Back back = Back::no;
    std::string_view note{};  // why a row is not carried, or how it is read
};

std::span<const LinkRow> link_rows();

// The row of a token, or null when the table has none.
const LinkRow* find_link_row(uint32_t token);

// The packet layout: each property of the table once, in table order, and
// for each row the fields its properties sit in.
struct LinkLayout {
    std::vector<std::string_view> properties;
    std::vector<std::array<int, kMaxRowProperties>> row_fields;  // -1 after the last
    std::vector<std::size_t> row_property_counts;                // 0 for a row not carried
    std::string tag;  // the packets' first field: names this layout
};
const LinkLayout& link_layout();

// The value a token takes from a row: converted, then held.
double hold(const Hold& hold, double value);

}  // namespace orrin::flightgear
