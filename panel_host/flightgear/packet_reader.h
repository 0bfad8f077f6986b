// packet_reader.h - one datagram of FlightGear's stream read into numbers.
//
// Our protocol file has FlightGear send one line a packet: the protocol's tag
// (which names the layout of the fields), then every property's value, all
// separated by commas. The reader checks the tag, the number of fields and
// each number; a packet that fails any check is counted by what was wrong
// with it and dropped whole, so a half-read packet never reaches the tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orrin::flightgear {

// What became of one packet.
enum class PacketVerdict {
    good,
    foreign,        // not our protocol's tag: another layout, another program, binary bytes
    wrong_count,    // our tag with too few or too many fields
    not_a_number,   // a field that is no decimal number
    not_finite,     // nan or an infinity
    out_of_bounds,  // a number no instrument could mean (beyond kFieldLimit)
};

// How many packets of each verdict have been seen.
struct PacketCounts {
    uint64_t good = 0;
    uint64_t foreign = 0;
    uint64_t wrong_count = 0;
    uint64_t not_a_number = 0;
    uint64_t not_finite = 0;
    uint64_t out_of_bounds = 0;

    uint64_t bad() const {
        return foreign + wrong_count + not_a_number + not_finite + out_of_bounds;
    }
    void count(PacketVerdict verdict);
};

// The largest magnitude a field may have. The biggest honest value in the
// stream is an altitude or a distance in metres, far below this.
inline constexpr double kFieldLimit = 1.0e9;

// The longest packet read; a longer datagram is not ours.
inline constexpr std::size_t kMaxPacketBytes = 8192;

// Reads packet into fields (which must have room for exactly the layout's
// fields). tag is the protocol's tag, the packet's first field. On any
// verdict but good the contents of fields are unspecified.
PacketVerdict read_packet(std::string_view packet, std::string_view tag, std::span<double> fields);

// A short word for a verdict, as counts are shown ("wrong count").
std::string_view verdict_name(PacketVerdict verdict);

}  // namespace orrin::flightgear
