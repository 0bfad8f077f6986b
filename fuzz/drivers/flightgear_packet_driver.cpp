// The FlightGear packet reader's fuzz driver, apart from the others because
// the link is a room of its own.
#include "flightgear_packet_driver.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "link_mapper.h"
#include "link_table.h"
#include "packet_reader.h"

namespace orrin::fuzz {

std::optional<std::string> run_flightgear_packet_input(const uint8_t* data, std::size_t size) {
    const flightgear::LinkLayout& layout = flightgear::link_layout();
    // One slot for each property of the layout; the reader fills them and the mapper takes the
    // same vector.
    std::vector<double> fields(layout.properties.size());
    const std::string_view packet(reinterpret_cast<const char*>(data), size);
    // A packet with any other verdict ends the input as a pass, so the checks below see only the
    // fields of a good one.
    if (flightgear::read_packet(packet, layout.tag, fields) != flightgear::PacketVerdict::good)
        return std::nullopt;
    // NaN needs its own test, since it compares false with the limit.
    for (const double f : fields)
        if (!std::isfinite(f) || std::fabs(f) > flightgear::kFieldLimit)
            return "a good packet has a field out of bounds";

    host::TokenStore tokens;
    flightgear::LinkMapper mapper;
    mapper.apply(fields, tokens, 0.0);
    for (const flightgear::LinkRow& row : flightgear::link_rows()) {
        if (row.back == flightgear::Back::not_carried) continue;
        const double value = tokens.number(row.token);
        // A wrapping range leaves out its high end: were it 0 to 360, 360 would fail and 0 pass,
        // while a plain range takes both ends.
        const bool inside = row.hold.wraps ? value >= row.hold.low && value < row.hold.high
                                           : value >= row.hold.low && value <= row.hold.high;
        if (!std::isfinite(value) || !inside)
            return "token " + std::to_string(row.token) + " is past what its gauge shows";
    }
    return std::nullopt;
}

}  // namespace orrin::fuzz
