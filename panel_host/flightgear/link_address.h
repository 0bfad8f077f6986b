// link_address.h - where the link listens for FlightGear's stream: an IPv4
// address and a UDP port, written [HOST:]PORT on the command line. FlightGear's
// property interface answers on the port after it (TCP), as scripts/flightgear
// starts it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orrin::flightgear {

// The port scripts/flightgear streams to when no port is given.
inline constexpr uint16_t kDefaultStreamPort = 5500;

struct LinkAddress {
    std::string host = "127.0.0.1";  // listening on this machine only, unless told otherwise
    uint16_t stream_port = kDefaultStreamPort;  // UDP: FlightGear's generic output
    uint16_t property_port() const { return static_cast<uint16_t>(stream_port + 1); }

    std::string text() const;  // "127.0.0.1:5500"
};

// Reads [HOST:]PORT: HOST a dotted IPv4 address, PORT 1 to 65534 (its
// successor carries the property interface). Nothing when it is not one.
std::optional<LinkAddress> parse_link_address(std::string_view text);

}  // namespace orrin::flightgear
