// link_fields.h - a packet's fields built from named properties, for the
// link's tests: every property of the layout 0 unless given.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "link_table.h"

namespace orrin::flightgear::test {

inline std::vector<double> fields_with(const std::map<std::string_view, double>& values) {
    const LinkLayout& layout = link_layout();
    std::vector<double> fields(layout.properties.size(), 0.0);
    for (const auto& [property, value] : values) {
        const auto at = std::find(layout.properties.begin(), layout.properties.end(), property);
        if (at == layout.properties.end())
            throw std::invalid_argument("not in the layout: " + std::string(property));
        fields[static_cast<std::size_t>(at - layout.properties.begin())] = value;
    }
    return fields;
}

// The packet FlightGear would send for these fields.
inline std::string packet_of(const std::vector<double>& fields) {
    std::string packet = link_layout().tag;
    for (const double f : fields) packet += "," + std::to_string(f);
    return packet + "\n";
}

}  // namespace orrin::flightgear::test
