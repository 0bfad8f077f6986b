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
#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

// Replays the recorded packets in order through read_packet and LinkMapper into one TokenStore,
// then checks the tokens it ends with. The fixture does the replay in SetUp, so each test starts
// with its own store, mapper and counts, holding the state after the whole capture. The table
// tests only read that state, and their expected values belong to the capture's last packet. The
// damage test sends altered copies of that same packet down the same path and expects the store to
// stay as it was.
const std::filesystem::path kCapture = ORRIN_FLIGHTGEAR_CAPTURE;

// getline strips the newline that ends a packet, so it is put back before the line goes to the
// reader. Binary mode keeps the recorded bytes as they are. A file that can't be opened gives an
// empty vector, which the size check in SetUp turns into a failure.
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
        // A fatal failure here makes GoogleTest skip the test body, so no test compares tokens of
        // an empty or cut-off capture.
        ASSERT_GE(packets.size(), 20u);
        // One slot for each property of the layout, allocated once and refilled by each packet.
        std::vector<double> fields(link_layout().properties.size());
        for (std::size_t i = 0; i < packets.size(); ++i) {
            // The verdict decides what happens to the fields: each packet is counted, but only a
            // good one reaches the mapper.
            const PacketVerdict verdict = read_packet(packets[i], link_layout().tag, fields);
            counts_.count(verdict);
            if (verdict == PacketVerdict::good)
                mapper_.apply(fields, tokens_, static_cast<double>(i));
        }
    }

    double token(uint32_t id) const { return tokens_.number(id); }
    // Reads the int32 member without looking at the value's type, so the caller checks is_int32 as
    // well.
    int32_t token_int(uint32_t id) const { return tokens_.value(id).as_int32; }

    host::TokenStore tokens_;
    LinkMapper mapper_;
    PacketCounts counts_;
};

TEST_F(CaptureReplay, EveryPacketIsRead) {
    EXPECT_EQ(counts_.bad(), 0u);
    // The good count is held against a second reading of the file, so a packet that was neither
    // counted good nor bad would show up here.
    EXPECT_EQ(counts_.good, capture_packets().size());
}

// Each token of the last packet against FlightGear's value, written out by
// hand from the packet (the comment) in the unit's own arithmetic.
TEST_F(CaptureReplay, TokensAreThePropertiesConverted) {
    // The property text plays no part in the comparison; it is printed when a case fails, to name
    // the source value.
    struct Case {
        uint32_t token;
        double expected;
        const char* property;
    };
    // Tokens that carry the property's number unchanged. The NAV 1 needle deflection of 1 appears
    // here as 1.0 and again among the scaled cases as 127, because two tokens are fed from one
    // property.
    const Case same_unit[] = {
        {ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 97.032516,
         "airspeed-indicator/indicated-speed-kt 97.032516"},
        {ORRIN_TOKEN_INDICATED_ALTITUDE_FT, 2495.756836,
         "altimeter/indicated-altitude-ft 2495.756836"},
        {ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, 29.972843, "altimeter/setting-inhg 29.972843"},
        {ORRIN_TOKEN_BAROMETRIC_SETTING_MBAR, 1014.996948, "altimeter/setting-hpa 1014.996948"},
        {ORRIN_TOKEN_ATTITUDE_PITCH_DEG, -0.534174,
         "attitude-indicator/indicated-pitch-deg -0.534174"},
        {ORRIN_TOKEN_ATTITUDE_BANK_DEG, 0.085993, "attitude-indicator/indicated-roll-deg 0.085993"},
        {ORRIN_TOKEN_MAGNETIC_COMPASS_DEG, 305.137573,
         "magnetic-compass/indicated-heading-deg 305.137573"},
        {ORRIN_TOKEN_HEADING_INDICATOR_DEG, 297.570099,
         "heading-indicator/indicated-heading-deg 297.570099"},
        {ORRIN_TOKEN_HEADING_BUG_DEG, 298.0, "heading-bug-deg 298"},
        {ORRIN_TOKEN_NAV1_OBS_DEG, 298.0, "nav[0]/radials/selected-deg 298"},
        {ORRIN_TOKEN_NAV1_STATION_BEARING_DEG, 182.49826,
         "nav[0]/radials/reciprocal-radial-deg 182.498260"},
        {ORRIN_TOKEN_SUCTION_INHG, 4.930893, "vacuum/suction-inhg 4.930893"},
        {ORRIN_TOKEN_ENGINE_RPM, 1959.751465, "engine/rpm 1959.751465"},
        {ORRIN_TOKEN_OUTSIDE_AIR_CELSIUS, 15.002941, "temperature-degc 15.002941"},
        {ORRIN_TOKEN_RIGHT_TANK_GAL, 3.767303, "tank[1]/level-gal_us 3.767303"},
        {ORRIN_TOKEN_MAIN_BUS_VOLTS, 28.0, "electrical/volts 28"},
        {ORRIN_TOKEN_AVIONICS_BUS_VOLTS, 28.0, "electrical/outputs/comm[0] 28"},
        {ORRIN_TOKEN_BATTERY_AMPS, 7.0, "electrical/amps 7"},
        {ORRIN_TOKEN_COURSE_INDICATOR_DEVIATION, 1.0, "nav[0]/heading-needle-deflection-norm 1"},
    };
    // Tokens that need a factor, an offset or a change of sign. Feet per minute become feet per
    // second: -11.04724 / 60 = -0.184121. Fahrenheit becomes Rankine: 162.573288 + 459.67 =
    // 622.243288. Pounds per square inch become pounds per square foot: 63.114822 * 144 =
    // 9088.534. A throttle of 0.7 becomes 0.7 * 16383 = 11468.1, and the glide slope needle keeps
    // its size but turns negative.
    const Case scaled[] = {
        {ORRIN_TOKEN_VERTICAL_SPEED_FPS, -11.04724 / 60.0,
         "vertical-speed-indicator/indicated-speed-fpm -11.047240"},
        {ORRIN_TOKEN_TURN_RATE, 0.005896 * 540.0, "turn-indicator/indicated-turn-rate 0.005896"},
        {ORRIN_TOKEN_INCLINOMETER, 0.029371 * 127.0 / 2.5,
         "slip-skid-ball/indicated-slip-skid 0.029371"},
        {ORRIN_TOKEN_NAV1_COURSE_DEVIATION, 1.0 * 127.0, "nav[0]/heading-needle-deflection-norm 1"},
        {ORRIN_TOKEN_COURSE_INDICATOR_GLIDE_SLOPE, -0.625559,
         "nav[0]/gs-needle-deflection-norm 0.625559"},
        {ORRIN_TOKEN_NAV2_COURSE_DEVIATION, 0.039946 * 127.0,
         "nav[1]/heading-needle-deflection-norm 0.039946"},
        {ORRIN_TOKEN_EXHAUST_GAS_TEMPERATURE, 1362.972046 + 459.67, "engine/egt-degf 1362.972046"},
        {ORRIN_TOKEN_OIL_TEMPERATURE_RANKINE, 162.573288 + 459.67,
         "engine/oil-temperature-degf 162.573288"},
        {ORRIN_TOKEN_OIL_PRESSURE_PSF, 63.114822 * 144.0, "engine/oil-pressure-psi 63.114822"},
        {ORRIN_TOKEN_FUEL_FLOW_PPH, 5.137915 * 6.0, "engine/fuel-flow-gph 5.137915"},
        {ORRIN_TOKEN_THROTTLE_LEVER, 0.7 * 16383.0, "engine[0]/throttle 0.7"},
        {ORRIN_TOKEN_MIXTURE_LEVER, 16383.0, "engine[0]/mixture 1"},
        {ORRIN_TOKEN_FLAP_LEVER, 0.0, "flight/flaps 0"},
        {ORRIN_TOKEN_ELEVATOR_TRIM, -0.03 * 0.25, "flight/elevator-trim -0.03"},
    };
    // Tokens that come from a flag, a mode or a choice between properties, with flags written as 1
    // or 0. The local hour drops the remainder: 45453 s / 3600 = 12.63 gives 12. The NAV 2
    // distance goes from metres to nautical miles: 302383.78125 / 1852 = 163.274. One KAP140
    // roll-mode value sets the heading token and leaves the roll and NAV tokens at 0.
    const Case states[] = {
        {ORRIN_TOKEN_NAV1_SIGNAL, 1, "nav[0]/in-range true"},
        {ORRIN_TOKEN_NAV1_GLIDE_SLOPE_RECEIVED, 1, "nav[0]/gs-in-range true"},
        {ORRIN_TOKEN_NAV2_SIGNAL, 0, "nav[1]/in-range false"},
        {ORRIN_TOKEN_ADF_RECEPTION, 0, "adf/in-range false"},
        {ORRIN_TOKEN_MARKER_BEACON, 0, "marker-beacon outer, middle, inner all false"},
        {ORRIN_TOKEN_TURN_COORDINATOR_POWERED, 1, "outputs/turn-coordinator 28 V"},
        {ORRIN_TOKEN_BATTERY_MASTER_SWITCH, 1, "master-bat true"},
        {ORRIN_TOKEN_AVIONICS_MASTER_SWITCH, 1, "master-avionics true"},
        {ORRIN_TOKEN_BEACON_SWITCH, 1, "beacon true"},
        {ORRIN_TOKEN_STROBE_SWITCH, 0, "strobe false"},
        {ORRIN_TOKEN_LOCAL_HOUR, 12, "local-day-seconds 45453"},
        {ORRIN_TOKEN_MINUTE, 37, "utc/minute 37"},
        {ORRIN_TOKEN_UNIVERSAL_HOUR, 20, "utc/hour 20"},
        {ORRIN_TOKEN_NAV1_DME_DISTANCE_NM, 0.520981,
         "dme/indicated-distance-nm 0.520981, in range"},
        {ORRIN_TOKEN_NAV1_DME_SPEED_KT, 40.370823,
         "dme/indicated-ground-speed-kt 40.370823, in range"},
        {ORRIN_TOKEN_NAV2_DME_DISTANCE_NM, 302383.78125 / 1852.0,
         "nav[1]/nav-distance 302383.781250 m, in range"},
        {ORRIN_TOKEN_AP_ENGAGED, 1, "KAP140 roll-axis true"},
        {ORRIN_TOKEN_AP_HEADING_MODE, 1, "KAP140 roll-mode 1: HDG"},
        {ORRIN_TOKEN_AP_ROLL_MODE, 0, "roll-mode 1 is not ROL"},
        {ORRIN_TOKEN_AP_NAV_MODE, 0, "no NAV"},
        {ORRIN_TOKEN_AP_ALTITUDE_HOLD, 0, "pitch-mode 1 is vertical speed, not ALT"},
        {ORRIN_TOKEN_AP_SELECTED_ALTITUDE_FT, 20000, "target-alt-ft 20000"},
        {ORRIN_TOKEN_AP_SELECTED_VERTICAL_SPEED_FPM, -58, "target-pressure-rate-fpm -58"},
    };
    // EXPECT rather than ASSERT, so one run reports each token that is off. The margin of 1e-6
    // fits values recorded to six decimals.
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
    // Frequencies are held as four decimal digits, one per hex digit, without the leading 1 of the
    // megahertz: 118.300003 gives 18.30 and so 0x1830. The value has to be rounded first, since
    // 111.699997 cut off after two decimals would give 0x1169 instead of 0x1170. The squawk code
    // works the same way: 1200 becomes 0x1200, not the number 1200.
    const Case cases[] = {
        {ORRIN_TOKEN_COM1_ACTIVE_BCD, 0x1830, "comm[0] selected-mhz 118.300003"},
        {ORRIN_TOKEN_COM1_STANDBY_BCD, 0x1930, "comm[0] standby-mhz 119.300003"},
        {ORRIN_TOKEN_COM2_ACTIVE_BCD, 0x2830, "comm[1] selected-mhz 128.300003"},
        {ORRIN_TOKEN_COM2_STANDBY_BCD, 0x2190, "comm[1] standby-mhz 121.900002"},
        {ORRIN_TOKEN_NAV1_ACTIVE_BCD, 0x1170, "nav[0] selected-mhz 111.699997: ILS 28R"},
        {ORRIN_TOKEN_NAV1_STANDBY_BCD, 0x0850, "nav[0] standby-mhz 108.5"},
        {ORRIN_TOKEN_NAV2_ACTIVE_BCD, 0x1240, "nav[1] selected-mhz 112.400002"},
        {ORRIN_TOKEN_NAV2_STANDBY_BCD, 0x1360, "nav[1] standby-mhz 113.599998"},
        {ORRIN_TOKEN_ADF_FREQUENCY_BCD, 0x0200, "adf selected-khz 200"},
        {ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION, 0x0000,
         "adf selected-khz 200: no thousands, no tenths"},
        {ORRIN_TOKEN_SQUAWK_CODE, 0x1200, "transponder id-code 1200"},
        {ORRIN_TOKEN_NAV1_TO_FROM, 1, "nav[0] to-flag true"},
        {ORRIN_TOKEN_NAV2_TO_FROM, 0, "nav[1] neither flag"},
        {ORRIN_TOKEN_IGNITION_KEY, 3, "magnetos 3, starter false: BOTH"},
        {ORRIN_TOKEN_FUEL_SELECTOR, 1, "both tanks selected: BOTH"},
    };
    for (const Case& c : cases) {
        // The type is checked apart from the value, because a token stored as a float64 could hold
        // the same number and still be the wrong encoding.
        EXPECT_TRUE(tokens_.is_int32(c.token)) << c.property;
        EXPECT_EQ(token_int(c.token), c.expected) << c.property;
    }
}

TEST_F(CaptureReplay, DamagedPacketsAreCountedAndChangeNothing) {
    // The fixture has already applied this packet, so the altitude read next is the one in its
    // text.
    const std::string good = capture_packets().back();
    const double altitude = token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT);
    std::string nan_field = good, huge = good, garbage = good;
    // Searching with both commas matches a whole field. The match is 13 characters long, and both
    // replacements keep the commas, so the number of fields stays right and only the value is at
    // fault.
    const std::size_t altitude_at = good.find(",2495.756836,");
    // Without a match the replace calls below would throw, so the test stops here instead.
    ASSERT_NE(altitude_at, std::string::npos);
    nan_field.replace(altitude_at, 13, ",nan,");
    huge.replace(altitude_at, 13, ",1e12,");
    // The explicit length of 8 is needed because the bytes include a zero, which would otherwise
    // end the string early.
    garbage.replace(good.size() / 2, 8, std::string("\x01\x02\xfe\xff\x00zz,", 8));
    // The last three cases break the packet's shape: cut in half, one field too many before the
    // newline, and two packets joined in one.
    const std::string damaged[] = {nan_field,
                                   huge,
                                   garbage,
                                   good.substr(0, good.size() / 2),
                                   good.substr(0, good.size() - 1) + ",1\n",
                                   good + good};
    // A count of its own, so the good packets of the replay don't mix with the six damaged ones.
    PacketCounts counts;
    std::vector<double> fields(link_layout().properties.size());
    for (const std::string& packet : damaged) {
        const PacketVerdict verdict = read_packet(packet, link_layout().tag, fields);
        counts.count(verdict);
        // Applying on a good verdict mirrors the replay: a damaged packet that was wrongly
        // accepted would reach the tokens and could show in the altitude check.
        if (verdict == PacketVerdict::good) mapper_.apply(fields, tokens_, 99.0);
    }
    EXPECT_EQ(counts.good, 0u);
    // All six must be refused, but only the nan and the 1e12 field are tied to a particular
    // verdict.
    EXPECT_EQ(counts.bad(), 6u);
    EXPECT_EQ(counts.not_finite, 1u);
    EXPECT_EQ(counts.out_of_bounds, 1u);
    // Compared exactly, since a token that nothing has written to keeps the same bits.
    EXPECT_EQ(token(ORRIN_TOKEN_INDICATED_ALTITUDE_FT), altitude);
}

}  // namespace
}  // namespace orrin::flightgear
