// kx165a_display.h - the texts of the KX165A's COM and NAV displays, worked
// out from plain values so that the gauge's callbacks only read the radio and
// write the result.
//
// Frequencies arrive as the simulator's BCD words: four digits d3 d2 d1 d0 in
// the low 16 bits stand for 1d3d2.d1d0 MHz. The display font draws the codes
// "b" to "k" as the digits 0 to 9 followed by a decimal point, so the digit
// before the point is written shifted into that range.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orrin::kx165a {

// What the NAV window shows beside the active frequency; the mode button
// steps through them in this order.
enum NavDisplayMode : int32_t {
    kFrequencyMode = 0,  // the standby frequency
    kBearingMode = 1,    // bearing to the station, "TO"
    kRadialMode = 2,     // radial from the station, "FR"
};
inline constexpr int32_t kNavDisplayModeCount = 3;

// The to/from indication of a receiver without a usable signal.
inline constexpr int32_t kNoSignal = 0;

// Room for a frequency text: six characters, more if the simulator hands
// over a malformed BCD digit (10 to 15 print as two characters).
inline constexpr std::size_t kFrequencyTextSize = 12;

// The frequency in kHz: the 25 kHz channels (last digit 2 or 7) end in 5.
int32_t frequency_khz(uint32_t bcd);

// "1", d3, d2 shifted into the font's digit-with-point codes, d1, d0, and 5
// after a 25 kHz digit or 0 otherwise: 0x1850 gives "11j500" (118.500).
void write_frequency_text(uint32_t bcd, char (&text)[kFrequencyTextSize]);

// The NAV window's second field in the bearing and radial modes: "LOC" on a
// localizer frequency, "---" without a signal, else the bearing to the
// station or the radial from it, truncated to whole degrees with three
// digits. A bearing of exactly 360 shows 360; the radial of 180.5 shows 000.
void write_bearing_text(char* text, std::size_t size, NavDisplayMode mode, int32_t nav_khz,
                        int32_t to_from, double bearing_deg);

// "TO" in bearing mode above the localizer band, "FR" in radial mode above
// it and "BC" (back course) in radial mode on a localizer; else empty.
const char* annunciation(NavDisplayMode mode, int32_t nav_khz);

// The text course-deviation bar, shown on a localizer frequency in the
// bearing and radial modes: "  FLAG   ------" without a signal, otherwise a
// "|" that moves one character away from the centre gap for every 22 units
// of deviation (mirrored in radial mode, at most six characters). Empty
// otherwise.
void write_deviation_bar(char* text, std::size_t size, NavDisplayMode mode, int32_t nav_khz,
                         int32_t to_from, double course_deviation);

}  // namespace orrin::kx165a
