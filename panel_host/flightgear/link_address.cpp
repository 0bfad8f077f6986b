/*
 * Parses and prints the link's address; parsing starts from the struct's defaults, so a bare
 * "5600" keeps host 127.0.0.1.
 */
#include "link_address.h"

#include <arpa/inet.h>

#include <charconv>

namespace orrin::flightgear {

std::string LinkAddress::text() const { return host + ":" + std::to_string(stream_port); }

std::optional<LinkAddress> parse_link_address(std::string_view text) {
    LinkAddress address;
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        address.host = std::string(text.substr(0, colon));
        in_addr parsed{};
        if (inet_pton(AF_INET, address.host.c_str(), &parsed) != 1) return std::nullopt;
        text.remove_prefix(colon + 1);
    }
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // "5500x" fails because end stops at the x. 65535 is refused because property_port() would
    // wrap to 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port == 0 ||
        port >= 65535)
        return std::nullopt;
    address.stream_port = static_cast<uint16_t>(port);
    return address;
}

}  // namespace orrin::flightgear
