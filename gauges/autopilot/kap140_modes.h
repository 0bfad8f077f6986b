// kap140_modes.h - what the KAP140 reads of the simulator's autopilot and the
// annunciations it derives from it.
//
// The autopilot is the simulator's; the KAP140 face only reads its state
// (engaged, lateral and vertical modes, selected altitude and vertical speed)
// and remembers two moments: when the AP button last disengaged it and when
// the NAV button was last pressed, for the two flashing annunciations.
#pragma once

#include <cstdint>

namespace orrin::kap140 {

// Mode bits: each set while its mode is on.
inline constexpr uint32_t kRollBit = 0x001;
inline constexpr uint32_t kNavBit = 0x002;
inline constexpr uint32_t kHeadingBit = 0x004;
inline constexpr uint32_t kAltitudeHoldBit = 0x008;
inline constexpr uint32_t kGlideslopeBit = 0x020;
inline constexpr uint32_t kApproachBit = 0x040;
inline constexpr uint32_t kEngagedBit = 0x200;

// The autopilot's modes as the simulator holds them now. Every token, the
// engaged one included, is read by one rule: greater than 0 is on, so 0, a
// negative value and NaN are all off, for the texts and the lamps alike.
struct AutopilotReading {
    bool engaged = false;
    bool roll = false;
    bool nav = false;
    bool heading = false;
    bool altitude_hold = false;
    bool glideslope = false;
    bool approach = false;
    bool back_course = false;
};

AutopilotReading read_autopilot();

// The mode bits of a reading.
uint32_t mode_bits(const AutopilotReading& reading);

// The displays are lit when the main bus reads 6 volts or more.
bool displays_powered();

// The two moments the flashing annunciations count from, in calendar seconds.
void note_disconnect(int64_t now_s);
void note_nav_press(int64_t now_s);

// Three-letter texts of the mode lines; "" for an empty line.
inline constexpr const char* kNoText = "";
inline constexpr const char* kNoMode = "---";

// Lateral-mode line. A captured navigation mode ends the NAV flash, so this
// may forget the NAV press.
const char* lateral_mode_text(const AutopilotReading& reading, int64_t now_s);

// Armed-mode line: the navigation mode waiting to capture, or "GS" while
// altitude hold flies an approach.
const char* armed_mode_text(const AutopilotReading& reading);

// The "ARM" annunciator: lit exactly when the armed-mode line has a mode.
bool arm_lit(uint32_t bits);

// Vertical-mode line, whether or not the autopilot is engaged.
const char* vertical_mode_text(uint32_t bits);

}  // namespace orrin::kap140
