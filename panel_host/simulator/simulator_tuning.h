// simulator_tuning.h - how the simulator steps its radios: nav/com frequencies
// in BCD, the ADF frequency digit by digit, the transponder code octal digit
// by octal digit. Pure functions on token values; the simulator model applies
// them to the tokens.
#pragma once

#include <cstdint>

namespace orrin::host {

// A radio band in kHz: its first and last channel and the channel spacing.
struct RadioBand {
    int32_t low_khz;
    int32_t high_khz;
    int32_t step_khz;
};

inline constexpr RadioBand kComBand{118000, 136975, 25};  // 760 channels
inline constexpr RadioBand kNavBand{108000, 117950, 50};  // 200 channels

// BCD frequency: four digits d3 d2 . d1 d0 of 1d3d2.d1d0 MHz, one per four
// bits of the low 16 bits; d0 of 2 or 7 stands for a further 5 kHz (the
// 25 kHz channels .025 and .075).
int32_t bcd_to_khz(uint32_t bcd);
uint32_t khz_to_bcd(int32_t khz);  // khz of 100000 to 199995

// The channel of the band a frequency stands on: one outside the band is
// brought to the nearer band edge, one between channels to the channel below.
int32_t nearest_channel_khz(int32_t khz, const RadioBand& band);

// The outer (whole MHz) and inner (channel) knobs, one click up (+1) or down
// (-1). The MHz wrap round the band (136 up gives 118); the channel wraps
// within its MHz (118.975 up gives 118.000), as on the radio's knob.
uint32_t step_whole_mhz(uint32_t bcd, const RadioBand& band, int direction);
uint32_t step_channel(uint32_t bcd, const RadioBand& band, int direction);

// The ADF frequency lives in two tokens: the hundreds, tens and units of kHz
// as BCD digits (token 16), and the thousands digit in the second byte with
// the tenths digit in the low byte (token 18).
struct AdfFrequency {
    int32_t digits = 0;     // token 16
    int32_t extension = 0;  // token 18
};

enum class AdfGroup { tenths, units, tens, hundreds };

// One digit group one step up or down, with no carry into the next group:
// tenths, units and tens wrap 9 <-> 0; hundreds and thousands together form
// the group 0 to 17, which wraps 17 <-> 0.
AdfFrequency step_adf_group(AdfFrequency frequency, AdfGroup group, int direction);

// The frequency in tenths of kHz (1350.5 kHz gives 13505).
int32_t adf_tenths_khz(AdfFrequency frequency);
AdfFrequency adf_from_tenths_khz(int32_t tenths_khz);  // 0 to 19999

// The transponder code: four octal digits, one per four bits (0x1200 is 1200).
// digit 0 is the ones. Each digit wraps 7 <-> 0, with no carry.
int32_t step_squawk_digit(int32_t code, int digit, int direction);

}  // namespace orrin::host
