// A capture of FlightGear's stream, recorded from a real run of fgfs with the
// c172p over KSFO, NAV 1 on the ILS of runway 28R (capture/ksfo_c172p.packets,
// one datagram a line): every packet is read, and the tokens of its last
// packet are FlightGear's properties converted, one table per unit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "link_mapper.h"
#include "link_table.h"
#include "packet_reader.h"

namespace orrin::flightgear {
namespace {

const std::filesystem::path kCapture = ORRIN_FLIGHTGEAR_CAPTURE;

std::vector<std::string> capture_packets() {
    std::ifstream in(kCapture, std::ios::binary);
    std::vector<std::string> packets;
    for (std::string line; std::getline(in, line);) packets.push_back(line + "\n");
    return packets;
}

class CaptureReplay : public testing::Test {
   protected:
    void SetUp() override {
        const std::vector<std::string> packets = capture_packets();
        ASSERT_GE(packets.size(), 20u);
        std::vector<double> fields(link_layout().properties.size());
        for (std::size_t i = 0; i < packets.size(); ++i) {
            const PacketVerdict verdict = read_packet(packets[i], link_layout().tag, fields);
            counts_.count(verdict);
            if (verdict == PacketVerdict::good) mapper_.apply(fields, tokens_, static_cast<double>(i));
        }
    }

    double token(uint32_t id) const { return tokens_.number(id); }
    int32_t token_int(uint32_t id) const { return tokens_.value(id).as_int32; }

    host::TokenStore tokens_;
    LinkMapper mapper_;
    PacketCounts counts_;
};

TEST_F(CaptureReplay, EveryPacketIsRead) {
    EXPECT_EQ(counts_.bad(), 0u);
    EXPECT_EQ(counts_.good, capture_packets().size());
}

// Each token of the last packet against FlightGear's value, written out by
// hand from the packet (the comment) in the unit's own arithmetic.
TEST_F(CaptureReplay, TokensAreThePropertiesConverted) {
    struct Case {
        uint32_t token;
        double expected;
        const char* property;
    };
    const Case same_unit[] = {
        {61, 97.032516, "airspeed-indicator/indicated-speed-kt 97.032516"},
        {74, 2495.756836, "altimeter/indicated-altitude-ft 2495.756836"},
        {76, 29.972843, "altimeter/setting-inhg 29.972843"},
        {335, 1014.996948, "altimeter/setting-hpa 1014.996948"},
        {78, -0.534174, "attitude-indicator/indicated-pitch-deg -0.534174"},
        {80, 0.085993, "attitude-indicator/indicated-roll-deg 0.085993"},
        {83, 305.137573, "magnetic-compass/indicated-heading-deg 305.137573"},
        {84, 297.570099, "heading-indicator/indicated-heading-deg 297.570099"},
        {107, 298.0, "heading-bug-deg 298"},
        {45, 298.0, "nav[0]/radials/selected-deg 298"},
        {550, 182.49826, "nav[0]/radials/reciprocal-radial-deg 182.498260"},
        {353, 4.930893, "vacuum/suction-inhg 4.930893"},
        {390, 1959.751465, "engine/rpm 1959.751465"},
        {341, 15.002941, "temperature-degc 15.002941"},
        {303, 3.767303, "tank[1]/level-gal_us 3.767303"},
        {753, 28.0, "electrical/volts 28"},
        {755, 28.0, "electrical/outputs/comm[0] 28"},
        {751, 7.0, "electrical/amps 7"},
        {849, 1.0, "nav[0]/heading-needle-deflection-norm 1"},
    };
    const Case scaled[] = {
        {556, -11.04724 / 60.0, "vertical-speed-indicator/indicated-speed-fpm -11.047240"},
        {70, 0.005896 * 540.0, "turn-indicator/indicated-turn-rate 0.005896"},
        {69, 0.029371 * 127.0 / 2.5, "slip-skid-ball/indicated-slip-skid 0.029371"},
        {40, 1.0 * 127.0, "nav[0]/heading-needle-deflection-norm 1"},
        {850, -0.625559, "nav[0]/gs-needle-deflection-norm 0.625559"},
        {50, 0.039946 * 127.0, "nav[1]/heading-needle-deflection-norm 0.039946"},
        {413, 1362.972046 + 459.67, "engine/egt-degf 1362.972046"},
        {416, 162.573288 + 459.67, "engine/oil-temperature-degf 162.573288"},
        {418, 63.114822 * 144.0, "engine/oil-pressure-psi 63.114822"},
        {421, 5.137915 * 6.0, "engine/fuel-flow-gph 5.137915"},
        {128, 0.7 * 16383.0, "engine[0]/throttle 0.7"},
        {130, 16383.0, "engine[0]/mixture 1"},
        {328, 0.0, "flight/flaps 0"},
        {783, -0.03 * 0.25, "flight/elevator-trim -0.03"},
    };
    const Case states[] = {
        {49, 1, "nav[0]/in-range true"},
        {44, 1, "nav[0]/gs-in-range true"},
        {58, 0, "nav[1]/in-range false"},
        {20, 0, "adf/in-range false"},
        {354, 0, "marker-beacon outer, middle, inner all false"},
        {769, 1, "outputs/turn-coordinator 28 V"},
        {364, 1, "master-bat true"},
        {740, 1, "master-avionics true"},
        {368, 1, "beacon true"},
        {11, 0, "strobe false"},
        {3, 12, "local-day-seconds 45453"},
        {4, 37, "utc/minute 37"},
        {6, 20, "utc/hour 20"},
        {31, 0.520981, "dme/indicated-distance-nm 0.520981, in range"},
        {32, 40.370823, "dme/indicated-ground-speed-kt 40.370823, in range"},
        {35, 302383.78125 / 1852.0, "nav[1]/nav-distance 302383.781250 m, in range"},
        {103, 1, "KAP140 roll-axis true"},
        {106, 1, "KAP140 roll-mode 1: HDG"},
        {104, 0, "roll-mode 1 is not ROL"},
        {105, 0, "no NAV"},
        {108, 0, "pitch-mode 1 is vertical speed, not ALT"},
        {109, 20000, "target-alt-ft 20000"},
        {120, -58, "target-pressure-rate-fpm -58"},
    };
    for (const Case& c : same_unit) EXPECT_NEAR(token(c.token), c.expected, 1e-6) << c.property;
    for (const Case& c : scaled) EXPECT_NEAR(token(c.token), c.expected, 1e-6) << c.property;
    for (const Case& c : states) EXPECT_NEAR(token(c.token), c.expected, 1e-6) << c.property;
}

TEST_F(CaptureReplay, WholeNumberTokensAreTheirEncodings) {
    struct Case {
        uint32_t token;
        int32_t expected;
        const char* property;
    };
    const Case cases[] = {
        {23, 0x1830, "comm[0] selected-mhz 118.300003"},
        {617, 0x1930, "comm[0] standby-mhz 119.300003"},
        {870, 0x2830, "comm[1] selected-mhz 128.300003"},
        {871, 0x2190, "comm[1] standby-mhz 121.900002"},
        {24, 0x1170, "nav[0] selected-mhz 111.699997: ILS 28R"},
        {872, 0x0850, "nav[0] standby-mhz 108.5"},
        {27, 0x1240, "nav[1] selected-mhz 112.400002"},
        {873, 0x1360, "nav[1] standby-mhz 113.599998"},
        {16, 0x0200, "adf selected-khz 200"},
        {18, 0x0000, "adf selected-khz 200: no thousands, no tenths"},
        {38, 0x1200, "transponder id-code 1200"},
        {43, 1, "nav[0] to-flag true"},
        {52, 0, "nav[1] neither flag"},
        {132, 3, "magnetos 3, starter false: BOTH"},
        {307, 1, "both tanks selected: BOTH"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(tokens_.is_int32(c.token)) << c.property;
        EXPECT_EQ(token_int(c.token), c.expected) << c.property;
    }
}

TEST_F(CaptureReplay, DamagedPacketsAreCountedAndChangeNothing) {
    const std::string good = capture_packets().back();
    const double altitude = token(74);
    std::string nan_field = good, huge = good, garbage = good;
    const std::size_t altitude_at = good.find(",2495.756836,");
    ASSERT_NE(altitude_at, std::string::npos);
    nan_field.replace(altitude_at, 13, ",nan,");
    huge.replace(altitude_at, 13, ",1e12,");
    garbage.replace(good.size() / 2, 8, std::string("\x01\x02\xfe\xff\x00zz,", 8));
    const std::string damaged[] = {nan_field, huge, garbage, good.substr(0, good.size() / 2),
                                   good.substr(0, good.size() - 1) + ",1\n", good + good};
    PacketCounts counts;
    std::vector<double> fields(link_layout().properties.size());
    for (const std::string& packet : damaged) {
        const PacketVerdict verdict = read_packet(packet, link_layout().tag, fields);
        counts.count(verdict);
        if (verdict == PacketVerdict::good) mapper_.apply(fields, tokens_, 99.0);
    }
    EXPECT_EQ(counts.good, 0u);
    EXPECT_EQ(counts.bad(), 6u);
    EXPECT_EQ(counts.not_finite, 1u);
    EXPECT_EQ(counts.out_of_bounds, 1u);
    EXPECT_EQ(token(74), altitude);
}

}  // namespace
}  // namespace orrin::flightgear
