/*
 * Steps packed radio values and hands back new ones, leaving the tokens to the caller. A nav or
 * com step decodes BCD to kHz, brings it onto a channel of the band, wraps either the MHz or the
 * channel, and encodes the result. ADF and squawk steps wrap one digit group, and first reduce
 * digits that are out of range.
 */
#include "simulator_tuning.h"

#include <algorithm>

namespace orrin::host {
namespace {

constexpr int32_t kMhzKhz = 1000;

// value + direction, wrapped into 0 .. count - 1.
int32_t wrap_step(int32_t value, int direction, int32_t count) {
    // A C++ remainder takes the sign of the dividend, hence the added count: 0 stepped by -1 with
    // count 10 gives -1, then 9.
    const int32_t inside = ((value % count) + count) % count;
    return ((inside + direction) % count + count) % count;
}

int32_t nibble(uint32_t value, int index) {
    return static_cast<int32_t>((value >> (4 * index)) & 0xf);
}

}  // namespace

int32_t bcd_to_khz(uint32_t bcd) {
    const int32_t d0 = nibble(bcd, 0);
    // 0x1802 decodes to 100000 + 10000 + 8000 + 0 + 20 + 5 = 118025 kHz.
    const int32_t half_channel = (d0 == 2 || d0 == 7) ? 5 : 0;
    return 100000 + 10000 * nibble(bcd, 3) + 1000 * nibble(bcd, 2) + 100 * nibble(bcd, 1) +
           10 * d0 + half_channel;
}

uint32_t khz_to_bcd(int32_t khz) {
    // The clamp keeps the quotient within four digits. The division drops a final 5 kHz, which
    // bcd_to_khz restores from the last digit: 118025 gives 1802, packed as 0x1802.
    const int32_t tens_of_khz = (std::clamp(khz, 100000, 199995) - 100000) / 10;
    uint32_t bcd = 0;
    for (int index = 0, rest = tens_of_khz; index < 4; ++index, rest /= 10)
        bcd |= static_cast<uint32_t>(rest % 10) << (4 * index);
    return bcd;
}

int32_t nearest_channel_khz(int32_t khz, const RadioBand& band) {
    if (khz <= band.low_khz) return band.low_khz;
    if (khz >= band.high_khz) return band.high_khz;
    // Counting from the band's low edge, 118030 kHz in the com band gives 118000 + 30 / 25 * 25 =
    // 118025.
    return band.low_khz + (khz - band.low_khz) / band.step_khz * band.step_khz;
}

uint32_t step_whole_mhz(uint32_t bcd, const RadioBand& band, int direction) {
    const int32_t khz = nearest_channel_khz(bcd_to_khz(bcd), band);
    const int32_t low_mhz = band.low_khz / kMhzKhz;
    // The com band has 136 - 118 + 1 = 19 whole MHz. This relies on a band that starts on a whole
    // MHz and fills its last one, as both bands do; otherwise the kHz part kept below could land
    // outside it.
    const int32_t mhz_count = band.high_khz / kMhzKhz - low_mhz + 1;
    const int32_t mhz = low_mhz + wrap_step(khz / kMhzKhz - low_mhz, direction, mhz_count);
    return khz_to_bcd(mhz * kMhzKhz + khz % kMhzKhz);
}

uint32_t step_channel(uint32_t bcd, const RadioBand& band, int direction) {
    const int32_t khz = nearest_channel_khz(bcd_to_khz(bcd), band);
    const int32_t channels_per_mhz = kMhzKhz / band.step_khz;
    // With 25 kHz spacing a MHz has 40 channels, so 975 / 25 = 39 stepped up wraps to 0 and the
    // MHz stays as it was.
    const int32_t channel = wrap_step(khz % kMhzKhz / band.step_khz, direction, channels_per_mhz);
    return khz_to_bcd(khz / kMhzKhz * kMhzKhz + channel * band.step_khz);
}

AdfFrequency step_adf_group(AdfFrequency frequency, AdfGroup group, int direction) {
    const auto digits = static_cast<uint32_t>(frequency.digits);
    const auto extension = static_cast<uint32_t>(frequency.extension);
    int32_t tenths = static_cast<int32_t>(extension & 0xff) % 10;
    int32_t units = nibble(digits, 0) % 10;
    int32_t tens = nibble(digits, 1) % 10;
    // Thousands 1 and hundreds 7 make 17, the top of the group; the remainder brings a larger pair
    // back into 0 to 17.
    int32_t hundreds_group = (nibble(extension, 2) * 10 + nibble(digits, 2) % 10) % 18;
    switch (group) {
        case AdfGroup::tenths:
            tenths = wrap_step(tenths, direction, 10);
            break;
        case AdfGroup::units:
            units = wrap_step(units, direction, 10);
            break;
        case AdfGroup::tens:
            tens = wrap_step(tens, direction, 10);
            break;
        case AdfGroup::hundreds:
            hundreds_group = wrap_step(hundreds_group, direction, 18);
            break;
    }
    // The group counts hundreds of kHz, so 17 adds 17000 tenths. The highest result, 17999, stays
    // under the clamp at 19999.
    return adf_from_tenths_khz(hundreds_group * 1000 + tens * 100 + units * 10 + tenths);
}

int32_t adf_tenths_khz(AdfFrequency frequency) {
    const auto digits = static_cast<uint32_t>(frequency.digits);
    const auto extension = static_cast<uint32_t>(frequency.extension);
    return nibble(extension, 2) * 10000 + nibble(digits, 2) * 1000 + nibble(digits, 1) * 100 +
           nibble(digits, 0) * 10 + static_cast<int32_t>(extension & 0xff);
}

AdfFrequency adf_from_tenths_khz(int32_t tenths_khz) {
    const int32_t value = std::clamp(tenths_khz, 0, 19999);
    const int32_t tenths = value % 10;
    const int32_t units = value / 10 % 10;
    const int32_t tens = value / 100 % 10;
    const int32_t hundreds = value / 1000 % 10;
    const int32_t thousands = value / 10000;
    return {.digits = (hundreds << 8) | (tens << 4) | units,
            .extension = (thousands << 8) | tenths};
}

int32_t step_squawk_digit(int32_t code, int digit, int direction) {
    const auto bits = static_cast<uint32_t>(code);
    const int shift = 4 * digit;
    // Reducing by 8 first makes an octal digit of a nibble from 8 to 15.
    const auto stepped = static_cast<uint32_t>(wrap_step(nibble(bits, digit) % 8, direction, 8));
    // Clears the digit's four bits and those above the low 16, then puts the new digit in: 0x1277
    // with digit 0 stepped up becomes 0x1270.
    return static_cast<int32_t>((bits & ~(0xfu << shift) & 0xffffu) | (stepped << shift));
}

}  // namespace orrin::host
