// The simulator's radio tuning: BCD frequencies on their 25 and 50 kHz
// channels, the knobs at the band edges, the ADF and transponder digits.
#include "simulator_tuning.h"

#include <gtest/gtest.h>

namespace orrin::host {
namespace {

// The four BCD digits leave out the leading hundred and the last kHz digit: 118.025 MHz keeps
// 18.02 and becomes 0x1802. Decoding has to put the lost 5 back after a 2 or a 7, so 0x1807 reads
// as 118075 while 0x1805 reads as 118050. Each row runs both ways, so it must name an exact
// channel.
TEST(BcdFrequency, ReadsAndWritesThe25KilohertzChannels) {
    struct Case {
        uint32_t bcd;
        int32_t khz;
    };
    for (const Case c : {Case{0x1800, 118000}, Case{0x1802, 118025}, Case{0x1805, 118050},
                         Case{0x1807, 118075}, Case{0x1810, 118100}, Case{0x3697, 136975},
                         Case{0x0800, 108000}, Case{0x0805, 108050}, Case{0x1795, 117950}}) {
        EXPECT_EQ(bcd_to_khz(c.bcd), c.khz) << std::hex << c.bcd;
        EXPECT_EQ(khz_to_bcd(c.khz), c.bcd) << c.khz;
    }
}

// Input outside the band comes to the edge channel; inside it the smaller distance wins. 118010 is
// 10 kHz above 118000 and 15 below 118025; on the 50 kHz grid 108070 is 20 above 108050 and 30
// below 108100.
TEST(BcdFrequency, AFrequencyOffTheBandLandsOnItsNearestChannel) {
    EXPECT_EQ(nearest_channel_khz(bcd_to_khz(0x0000), kComBand), 118000);  // never tuned
    EXPECT_EQ(nearest_channel_khz(bcd_to_khz(0x9999), kComBand), 136975);
    EXPECT_EQ(nearest_channel_khz(118010, kComBand), 118000);  // between channels
    EXPECT_EQ(nearest_channel_khz(108070, kNavBand), 108050);
}

struct KnobCase {
    const char* name;
    const RadioBand* band;
    // True steps the MHz digits, false the channel within the MHz.
    bool whole_mhz;
    int direction;
    uint32_t from;
    uint32_t to;
};

class RadioKnob : public ::testing::TestWithParam<KnobCase> {};

TEST_P(RadioKnob, StepsOneClick) {
    const KnobCase& c = GetParam();
    const uint32_t tuned = c.whole_mhz ? step_whole_mhz(c.from, *c.band, c.direction)
                                       : step_channel(c.from, *c.band, c.direction);
    // In hex the BCD digits read as the frequency; the framework's own output shows 0x1850 as
    // 6224.
    EXPECT_EQ(tuned, c.to) << std::hex << "got 0x" << tuned << ", expected 0x" << c.to;
}

// The two steps are independent. The MHz step wraps at the band's ends but keeps the channel, so
// 136.50 goes up to 118.50; the channel step does not carry into the MHz, so 118.975 goes up to
// 118.000. 0x0000 is first brought to 118.00 and then stepped, which gives 119.00. The name
// strings become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    BandEdgesAndChannels, RadioKnob,
    ::testing::Values(
        KnobCase{"ComMhzUpWrapsAtTheTop", &kComBand, true, +1, 0x3650, 0x1850},
        KnobCase{"ComMhzDownWrapsAtTheBottom", &kComBand, true, -1, 0x1850, 0x3650},
        KnobCase{"ComMhzKeepsThe25KilohertzChannel", &kComBand, true, +1, 0x2297, 0x2397},
        KnobCase{"ComChannelUpOnto025", &kComBand, false, +1, 0x1800, 0x1802},
        KnobCase{"ComChannelUpOnto050", &kComBand, false, +1, 0x1802, 0x1805},
        KnobCase{"ComChannelUpOnto075", &kComBand, false, +1, 0x1805, 0x1807},
        KnobCase{"ComChannelUpOnto100", &kComBand, false, +1, 0x1807, 0x1810},
        KnobCase{"ComChannelWrapsWithinItsMhzUp", &kComBand, false, +1, 0x1897, 0x1800},
        KnobCase{"ComChannelWrapsWithinItsMhzDown", &kComBand, false, -1, 0x3600, 0x3697},
        KnobCase{"ComTopChannelUpStaysIn136", &kComBand, false, +1, 0x3697, 0x3600},
        KnobCase{"ComNeverTunedStartsFromTheBandEdge", &kComBand, true, +1, 0x0000, 0x1900},
        KnobCase{"NavMhzUpWrapsAtTheTop", &kNavBand, true, +1, 0x1795, 0x0895},
        KnobCase{"NavMhzDownWrapsAtTheBottom", &kNavBand, true, -1, 0x0810, 0x1710},
        KnobCase{"NavChannelUpBy50Kilohertz", &kNavBand, false, +1, 0x1090, 0x1095},
        KnobCase{"NavChannelWrapsWithinItsMhzUp", &kNavBand, false, +1, 0x1095, 0x1000},
        KnobCase{"NavChannelWrapsWithinItsMhzDown", &kNavBand, false, -1, 0x0800, 0x0895}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdfDigits, EachGroupStepsAloneAndWraps) {
    const AdfFrequency f344 = adf_from_tenths_khz(3440);  // 344.0 kHz
    EXPECT_EQ(f344.digits, 0x344);
    EXPECT_EQ(f344.extension, 0);
    EXPECT_EQ(adf_tenths_khz(step_adf_group(f344, AdfGroup::tenths, +1)), 3441);
    EXPECT_EQ(adf_tenths_khz(step_adf_group(f344, AdfGroup::units, +1)), 3450);
    EXPECT_EQ(adf_tenths_khz(step_adf_group(f344, AdfGroup::tens, -1)), 3340);
    EXPECT_EQ(adf_tenths_khz(step_adf_group(f344, AdfGroup::hundreds, +1)), 4440);

    // No carry: 9 kHz up is 0 kHz in the same ten.
    EXPECT_EQ(adf_tenths_khz(step_adf_group(adf_from_tenths_khz(3490), AdfGroup::units, +1)), 3400);
    EXPECT_EQ(adf_tenths_khz(step_adf_group(adf_from_tenths_khz(3449), AdfGroup::tenths, +1)),
              3440);

    // Hundreds and thousands form one group of 0 to 17.
    const AdfFrequency f1350_5 = adf_from_tenths_khz(13505);
    // The hundreds, tens and units sit in digits; extension has the thousands in its third hex
    // digit and the tenths in its lowest, so 1350.5 kHz splits into 0x350 and 0x105.
    EXPECT_EQ(f1350_5.digits, 0x350);
    EXPECT_EQ(f1350_5.extension, 0x105);
    // Going from 9 to 10 in this group crosses both fields: the hundreds digit becomes 0 and the
    // thousands digit 1.
    EXPECT_EQ(adf_tenths_khz(step_adf_group(adf_from_tenths_khz(9990), AdfGroup::hundreds, +1)),
              10990);
    EXPECT_EQ(adf_tenths_khz(step_adf_group(adf_from_tenths_khz(17990), AdfGroup::hundreds, +1)),
              990);
    EXPECT_EQ(adf_tenths_khz(step_adf_group(adf_from_tenths_khz(990), AdfGroup::hundreds, -1)),
              17990);
}

// Each squawk digit fills one hex digit, and positions count from the right: position 3 of 0x7700
// is the leading 7.
TEST(SquawkDigits, OctalDigitsWrapWithoutCarry) {
    EXPECT_EQ(step_squawk_digit(0x1200, 0, +1), 0x1201);
    EXPECT_EQ(step_squawk_digit(0x1207, 0, +1), 0x1200);  // 7 wraps to 0, tens untouched
    EXPECT_EQ(step_squawk_digit(0x1200, 1, -1), 0x1270);  // 0 wraps to 7
    EXPECT_EQ(step_squawk_digit(0x7700, 3, +1), 0x0700);
    EXPECT_EQ(step_squawk_digit(0x1200, 2, +1), 0x1300);
}

}  // namespace
}  // namespace orrin::host
