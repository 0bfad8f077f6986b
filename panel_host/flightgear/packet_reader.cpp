#include "packet_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace orrin::flightgear {
namespace {

constexpr char kSeparator = ',';

// The packet without the line end FlightGear puts after each line.
std::string_view without_line_end(std::string_view packet) {
    while (!packet.empty() && (packet.back() == '\n' || packet.back() == '\r'))
        packet.remove_suffix(1);
    return packet;
}

// The next field of rest (up to the separator), and rest moved past it.
std::string_view next_field(std::string_view& rest) {
    const std::size_t end = rest.find(kSeparator);
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return field;
}

// FlightGear writes each number as the protocol's "%.6f" asks: an optional
// minus, digits, a point and six digits. Such a number is read here at once,
// exactly (its digits as a whole number, then one division by a power of
// ten); anything else goes to from_chars.
constexpr int kMostPlainDigits = 15;  // a whole number of up to 15 digits is exact in a double
constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool read_plain_decimal(std::string_view text, double& value) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const bool negative = i == 1;
    int64_t digits = 0;
    int count = 0, decimals = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++count > kMostPlainDigits) return false;
        digits = digits * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    if (count == 0) return false;
    value = static_cast<double>(digits) / kTens[decimals < 0 ? 0 : decimals];
    if (negative) value = -value;
    return true;
}

PacketVerdict read_number(std::string_view text, double& value) {
    if (read_plain_decimal(text, value))
        return std::fabs(value) > kFieldLimit ? PacketVerdict::out_of_bounds : PacketVerdict::good;
    // from_chars takes no leading blank or plus sign; FlightGear writes
    // neither, so a packet that has them is not one of its lines.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return PacketVerdict::not_a_number;
    if (!std::isfinite(value)) return PacketVerdict::not_finite;
    if (std::fabs(value) > kFieldLimit) return PacketVerdict::out_of_bounds;
    return PacketVerdict::good;
}

}  // namespace

void PacketCounts::count(PacketVerdict verdict) {
    switch (verdict) {
        case PacketVerdict::good:
            ++good;
            break;
        case PacketVerdict::foreign:
            ++foreign;
            break;
        case PacketVerdict::wrong_count:
            ++wrong_count;
            break;
        case PacketVerdict::not_a_number:
            ++not_a_number;
            break;
        case PacketVerdict::not_finite:
            ++not_finite;
            break;
        case PacketVerdict::out_of_bounds:
            ++out_of_bounds;
            break;
    }
}

PacketVerdict read_packet(std::string_view packet, std::string_view tag, std::span<double> fields) {
    if (packet.size() > kMaxPacketBytes) return PacketVerdict::foreign;
    std::string_view rest = without_line_end(packet);
    const bool has_fields = rest.find(kSeparator) != std::string_view::npos;
    if (next_field(rest) != tag) return PacketVerdict::foreign;
    const std::size_t count =
        has_fields ? static_cast<std::size_t>(std::count(rest.begin(), rest.end(), kSeparator)) + 1
                   : 0;
    if (count != fields.size()) return PacketVerdict::wrong_count;
    for (double& field : fields) {
        const PacketVerdict verdict = read_number(next_field(rest), field);
        if (verdict != PacketVerdict::good) return verdict;
    }
    return PacketVerdict::good;
}

std::string_view verdict_name(PacketVerdict verdict) {
    switch (verdict) {
        case PacketVerdict::good:
            return "good";
        case PacketVerdict::foreign:
            return "foreign";
        case PacketVerdict::wrong_count:
            return "wrong count";
        case PacketVerdict::not_a_number:
            return "not a number";
        case PacketVerdict::not_finite:
            return "not finite";
        case PacketVerdict::out_of_bounds:
            return "out of bounds";
    }
    return "unknown";
}

}  // namespace orrin::flightgear
