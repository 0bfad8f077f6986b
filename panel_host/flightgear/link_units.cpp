/*
 * Converts simulator property values into the numbers the gauges' tokens hold, and token values
 * back into properties. to_token and to_property switch over the same conversion kinds; the radio,
 * ADF and squawk kinds go through helpers that pack decimal digits four bits each and hold
 * frequencies or codes to their range first. to_property answers for one property index per call
 * and gives nothing where a kind cannot be written back. No state is kept here, so a conversion
 * that depends on earlier values gets them from the caller.
 */
#include "link_units.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orrin::flightgear {
namespace {

constexpr double kPoweredVolts = 6.0;
constexpr double kSecondsPerHour = 3600.0;

// The radios' bands, in kHz, and their channel spacing.
struct Band {
    int low_khz, high_khz, spacing_khz;
};
constexpr Band kComBand{118000, 136975, 25};
constexpr Band kNavBand{108000, 117950, 50};

constexpr double kAdfLowKhz = 190.0;
constexpr double kAdfHighKhz = 1799.5;

// A whole number from a value held to [low, high] first, so that no cast
// meets a number it cannot hold.
long whole(double value, double low, double high) {
    // The test is negated because every comparison with NaN is false: value < low would let NaN
    // through to lround, while this form sends it to low.
    if (!(value >= low)) return static_cast<long>(low);  // also nan
    if (value > high) return static_cast<long>(high);
    return std::lround(value);
}

int32_t band_bcd(double mhz, const Band& band) {
    const long khz = whole(mhz * 1000.0, band.low_khz, band.high_khz);
    // Adding half the spacing before the integer division picks the nearest channel. For 118.03
    // MHz, khz is 118030, (30 + 12) / 25 gives channel 1, and the result is 118025.
    const long channel = (khz - band.low_khz + band.spacing_khz / 2) / band.spacing_khz;
    const long on_channel =
        std::min<long>(band.low_khz + channel * band.spacing_khz, band.high_khz);
    // 118.025 MHz is the digits 1, 8, 0, 2(5): the last digit is dropped, a
    // 25 kHz channel's 5 implied by a 2 or 7 before it.
    const long digits = (on_channel - 100000) / 10;
    // One decimal digit goes into each group of four bits, the tens of MHz highest. The leading 1
    // of 1xx MHz was subtracted above, and bcd_mhz adds it again as 100000 kHz.
    return static_cast<int32_t>((digits / 1000) << 12 | (digits / 100 % 10) << 8 |
                                (digits / 10 % 10) << 4 | (digits % 10));
}

int digit(int32_t bcd, int place) { return (bcd >> (4 * place)) & 0xf; }

bool is_on(double value) { return value != 0.0; }

}  // namespace

int32_t held_int32(double value) {
    // NaN is unequal to itself. It has to leave here, because clamp would pass it on to a cast
    // that has no defined result for it.
    if (!(value == value)) return 0;
    return static_cast<int32_t>(
        std::clamp(value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

int32_t com_bcd(double mhz) { return band_bcd(mhz, kComBand); }
int32_t nav_bcd(double mhz) { return band_bcd(mhz, kNavBand); }

// Restores the 5 kHz that packing dropped: 0x1802 ends in 2, so 100000 + 10000 + 8000 + 0 + 20 + 5
// gives 118.025 MHz.
double bcd_mhz(int32_t bcd) {
    const int d0 = digit(bcd, 0);
    const int khz = 100000 + 10000 * digit(bcd, 3) + 1000 * digit(bcd, 2) + 100 * digit(bcd, 1) +
                    10 * d0 + ((d0 == 2 || d0 == 7) ? 5 : 0);
    return khz / 1000.0;
}

int32_t adf_digits(double khz) {
    // Working in whole tenths of a kHz, rounded once and the same way in adf_extension, keeps the
    // two tokens halves of one frequency. 1799.5 kHz is 17995 tenths: the digits are 0x799 and the
    // extension is 0x105.
    const long tenths = whole(khz * 10.0, kAdfLowKhz * 10.0, kAdfHighKhz * 10.0);
    const long whole_khz = tenths / 10;
    return static_cast<int32_t>((whole_khz / 100 % 10) << 8 | (whole_khz / 10 % 10) << 4 |
                                (whole_khz % 10));
}

int32_t adf_extension(double khz) {
    const long tenths = whole(khz * 10.0, kAdfLowKhz * 10.0, kAdfHighKhz * 10.0);
    return static_cast<int32_t>((tenths / 10000) << 8 | (tenths % 10));
}

double adf_khz(int32_t digits, int32_t extension) {
    return 1000.0 * ((extension >> 8) & 0xf) + 100.0 * digit(digits, 2) + 10.0 * digit(digits, 1) +
           digit(digits, 0) + 0.1 * (extension & 0xf);
}

int32_t squawk_bcd(double code) {
    // The decimal digits are peeled off from the units upward, each held to 7 by itself: 1289
    // becomes 0x1277.
    long n = whole(code, 0, 7777);
    int32_t bcd = 0;
    for (int place = 0; place < 4; ++place, n /= 10)
        bcd |= static_cast<int32_t>(std::min<long>(n % 10, 7)) << (4 * place);
    return bcd;
}

int32_t squawk_code(int32_t bcd) {
    return 1000 * digit(bcd, 3) + 100 * digit(bcd, 2) + 10 * digit(bcd, 1) + digit(bcd, 0);
}

// The caller must pass as many properties as the kind reads, up to three, since the indexing is
// unchecked. The result is not yet held to the gauge's range.
double to_token(const Conversion& c, std::span<const double> p) {
    switch (c.kind) {
        case Convert::same:
            return p[0];
        case Convert::scaled:
            return p[0] * c.factor + c.offset;
        case Convert::flag:
            return is_on(p[0]) ? 1.0 : 0.0;
        case Convert::powered:
            return p[0] >= kPoweredVolts ? 1.0 : 0.0;
        case Convert::hour_of_day:
            // The floor comes first because whole() rounds: 49500 s is 13.75 hours and must read
            // 13, not 14. A value of 86400 s or more stays at 23.
            return static_cast<double>(whole(std::floor(p[0] / kSecondsPerHour), 0, 23));
        case Convert::com_frequency:
            return com_bcd(p[0]);
        case Convert::nav_frequency:
            return nav_bcd(p[0]);
        case Convert::adf_digits:
            return adf_digits(p[0]);
        case Convert::adf_extension:
            return adf_extension(p[0]);
        case Convert::squawk:
            return squawk_bcd(p[0]);
        case Convert::to_from:
            // When both flags are set, the first one decides, so TO wins over FROM; the marker row
            // below ranks its three flags the same way.
            return is_on(p[0]) ? 1.0 : is_on(p[1]) ? 2.0 : 0.0;
        case Convert::marker:
            return is_on(p[0]) ? 1.0 : is_on(p[1]) ? 2.0 : is_on(p[2]) ? 3.0 : 0.0;
        case Convert::ignition_key:
            // The starter overrides the magnetos: with it on, the key reads 4 whatever p[0] holds.
            return is_on(p[1]) ? 4.0 : static_cast<double>(whole(p[0], 0, 3));
        case Convert::fuel_selector: {
            const bool left = is_on(p[0]), right = is_on(p[1]);
            return left && right ? 1.0 : left ? 2.0 : right ? 3.0 : 0.0;
        }
        case Convert::dme_reading:
            return is_on(p[1]) ? p[0] * c.factor : -1.0;
        case Convert::heading_offset:
            return p[0];
        case Convert::engine_lever:
            return p[0] * c.factor;
        case Convert::kap140_mode: {
            const auto counts = [](double number, uint8_t bits) {
                // The bounds keep the shift within the eight bits of the mask. NaN and numbers
                // well below zero become -1, which matches no mode.
                const long n = whole(number, -1, 7);
                return n >= 0 && (bits >> n & 1u) != 0;
            };
            return is_on(p[0]) && (counts(p[1], c.modes) || counts(p[2], c.armed_modes)) ? 1.0
                                                                                         : 0.0;
        }
    }
    return 0.0;
}

std::optional<double> to_property(const Conversion& c, std::size_t index, double token,
                                  double other_token, std::span<const double> last) {
    switch (c.kind) {
        case Convert::same:
            return token;
        case Convert::scaled:
            // The inverse of to_token's scaling, so a row that is written back needs a factor
            // other than zero.
            return (token - c.offset) / c.factor;
        case Convert::flag:
            return is_on(token) ? 1.0 : 0.0;
        case Convert::com_frequency:
        case Convert::nav_frequency:
            return bcd_mhz(held_int32(token));
        case Convert::adf_digits:
            // The frequency is one property split over two tokens, so it is rebuilt from both
            // halves even when only one changed. The next kind passes them in the opposite order.
            return adf_khz(held_int32(token), held_int32(other_token));
        case Convert::adf_extension:
            return adf_khz(held_int32(other_token), held_int32(token));
        case Convert::squawk:
            return squawk_code(held_int32(token));
        case Convert::ignition_key:
            // Key position 4 sends magnetos 3 with the starter at 1; positions 0 to 3 send their
            // own number with the starter at 0.
            return index == 0 ? std::min(token, 3.0) : (token == 4.0 ? 1.0 : 0.0);
        case Convert::fuel_selector: {
            const long selector = whole(token, 0, 3);
            // Each tank is on for BOTH and for its own side: selector 2 sends 1 to the left tank
            // and 0 to the right.
            return index == 0 ? (selector == 1 || selector == 2 ? 1.0 : 0.0)
                              : (selector == 1 || selector == 3 ? 1.0 : 0.0);
        }
        case Convert::heading_offset: {
            // Only the offset at index 1 is written; the heading at index 0 is an input.
            if (index != 1) return std::nullopt;
            // The gyro knob turns the card against the gyro: the offset moves
            // by the card's turn, the shorter way round.
            double turn = std::fmod(token - last[0], 360.0);
            // fmod leaves a turn between -360 and 360, and these two steps bring it within half a
            // circle. From a last heading of 10 to a token of 350, 340 becomes -20, so the offset
            // drops by 20.
            if (turn > 180.0) turn -= 360.0;
            if (turn < -180.0) turn += 360.0;
            return last[1] + turn;
        }
        case Convert::engine_lever:
            // The lever at index 0 is only read; the command goes to the property at index 1.
            if (index != 1) return std::nullopt;
            return token / c.factor;
        // These kinds lose what would be needed to go back, such as the volts behind a 1, so
        // nothing is sent for them.
        case Convert::powered:
        case Convert::hour_of_day:
        case Convert::to_from:
        case Convert::marker:
        case Convert::dme_reading:
        case Convert::kap140_mode:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string_view convert_name(Convert kind) {
    switch (kind) {
        case Convert::same:
            return "same unit";
        case Convert::scaled:
            return "scaled";
        case Convert::flag:
            return "true/false to 1/0";
        case Convert::powered:
            return "volts to powered (from 6 V)";
        case Convert::hour_of_day:
            return "seconds of the day to the hour";
        case Convert::com_frequency:
            return "MHz to BCD, 25 kHz channels";
        case Convert::nav_frequency:
            return "MHz to BCD, 50 kHz channels";
        case Convert::adf_digits:
            return "kHz to BCD hundreds, tens, units";
        case Convert::adf_extension:
            return "kHz to BCD thousands and tenths";
        case Convert::squawk:
            return "code to an octal digit per four bits";
        case Convert::to_from:
            return "TO/FROM flags to 1 TO, 2 FROM, 0 none";
        case Convert::marker:
            return "outer/middle/inner to 1/2/3, 0 none";
        case Convert::ignition_key:
            return "magnetos and starter to the key, 4 START";
        case Convert::fuel_selector:
            return "tanks selected to 0 OFF, 1 BOTH, 2 LEFT, 3 RIGHT";
        case Convert::dme_reading:
            return "reading, or -1 out of range";
        case Convert::heading_offset:
            return "heading; written back as the gyro's offset";
        case Convert::engine_lever:
            return "0..1 to 0..16383, written to the current engine";
        case Convert::kap140_mode:
            return "KAP140 mode numbers to 1/0";
    }
    return "";
}

}  // namespace orrin::flightgear
