// A packet of FlightGear's stream is read whole or not at all, and every
// packet that is not read is counted by what was wrong with it.
#include "packet_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace orrin::flightgear {
namespace {

// Runs read_packet with one fixed layout tag and room for three numbers, first over accepted and
// rejected texts, then for the values it stores. The last test hands verdicts straight to
// PacketCounts, so the tallying is checked without any parsing.
constexpr std::string_view kTag = "orrin-0000abcd";

TEST(PacketReader, ReadsEachVerdict) {
    struct Case {
        std::string packet;
        PacketVerdict verdict;
    };
    // The explicit lengths 8 and 20 keep the zero bytes inside the packets, since a std::string
    // built from a bare literal would end at the first one. A line may end in LF, CR LF or
    // nothing, and a leading plus or space spoils a number.
    const Case cases[] = {
        {"orrin-0000abcd,1.5,-2.000000,0\n", PacketVerdict::good},
        {"orrin-0000abcd,1.5,-2,0\r\n", PacketVerdict::good},
        {"orrin-0000abcd,1.5,-2,0", PacketVerdict::good},
        {"orrin-0000abcd,1.5,-2\n", PacketVerdict::wrong_count},
        {"orrin-0000abcd,1.5,-2,0,4\n", PacketVerdict::wrong_count},
        {"orrin-0000abcd\n", PacketVerdict::wrong_count},
        {"orrin-0000abcd,1.5,,0\n", PacketVerdict::not_a_number},
        {"orrin-0000abcd,1.5,+2,0\n", PacketVerdict::not_a_number},
        {"orrin-0000abcd,1.5, 2,0\n", PacketVerdict::not_a_number},
        {"orrin-0000abcd,1.5,2x,0\n", PacketVerdict::not_a_number},
        {"orrin-0000abcd,nan,2,0\n", PacketVerdict::not_finite},
        {"orrin-0000abcd,1,-nan,0\n", PacketVerdict::not_finite},
        {"orrin-0000abcd,1,2,inf\n", PacketVerdict::not_finite},
        {"orrin-0000abcd,1,2,-infinity\n", PacketVerdict::not_finite},
        {"orrin-0000abcd,1,2,1e300\n", PacketVerdict::out_of_bounds},
        {"orrin-0000abcd,1,2,-1000000001\n", PacketVerdict::out_of_bounds},
        {"orrin-0000abcd,1,2,1e999\n", PacketVerdict::not_a_number},  // beyond a double
        {"orrin-1111abcd,1,2,3\n", PacketVerdict::foreign},           // another layout
        {"", PacketVerdict::foreign},
        {"\n", PacketVerdict::foreign},
        {std::string("\x00\xff\x10orrin", 8), PacketVerdict::foreign},
        {std::string("orrin-0000abcd,1,\x00,3", 20), PacketVerdict::not_a_number},
        {std::string(kMaxPacketBytes + 1, '1'), PacketVerdict::foreign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.packet));
        // Three elements set the expected count: under the right tag, two or four numbers give
        // wrong_count.
        std::array<double, 3> fields{};
        EXPECT_EQ(read_packet(c.packet, kTag, fields), c.verdict);
    }
}

TEST(PacketReader, GoodPacketFillsEveryField) {
    std::array<double, 3> fields{};
    ASSERT_EQ(read_packet("orrin-0000abcd,118.025000,-0.5,1e3\n", kTag, fields),
              PacketVerdict::good);
    // Exact comparison works because 118.025000 and the literal 118.025 are the same decimal and
    // give the same double.
    EXPECT_EQ(fields, (std::array<double, 3>{118.025, -0.5, 1000.0}));
}

TEST(PacketReader, CountsBadPacketsByVerdict) {
    PacketCounts counts;
    for (const PacketVerdict v :
         {PacketVerdict::good, PacketVerdict::foreign, PacketVerdict::wrong_count,
          PacketVerdict::not_finite, PacketVerdict::not_finite, PacketVerdict::good})
        counts.count(v);
    EXPECT_EQ(counts.good, 2u);
    EXPECT_EQ(counts.not_finite, 2u);
    // Everything but good adds up here: one foreign, one wrong_count and two not_finite make 4.
    EXPECT_EQ(counts.bad(), 4u);
}

}  // namespace
}  // namespace orrin::flightgear
