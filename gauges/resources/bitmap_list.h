// bitmap_list.h - every bitmap resource of Orrin.gau, one named row each: its
// number, its size in pixels and its bits per pixel (8: palette, 24: true
// colour). Gauges name their bitmaps by these rows, the artwork generator
// draws exactly these, the resource script names exactly these, and the check
// of the Windows module compares its resource table with this list.
// Icon series use consecutive numbers; a sprite's or moving image's mask is
// the number after its picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

namespace orrin {

// A plain aggregate with no constructor, so rows can be built, searched and compared while
// compiling. The duplicate check at the end of the header depends on this.
struct BitmapSpec {
    // The key find_bitmap searches by, so it has to be unique. The rows run from 0x28 to 0x8d0c.
    // The latter is 36108, which fits 16 unsigned bits but would become -29428 in a signed 16-bit
    // variable.
    uint32_t number;
    int width;
    // Positive in each row. The module check compares it with the signed height of the stored
    // bitmap header, so a top-down bitmap, whose header holds a negative height, does not match.
    int height;
    // Either 8 or 24 in the rows below, since each is built by one of the two functions that
    // follow. Changing a row from one function to the other changes what the module check expects.
    int bits_per_pixel;
};

// A bitmap of 8 bits per pixel, drawn through a palette.
constexpr BitmapSpec palette(uint32_t number, int width, int height) {
    // For example, palette(0x4604, 270, 188) gives {0x4604, 270, 188, 8}: one byte a pixel, each
    // an index into the palette.
    return BitmapSpec{number, width, height, 8};
}

// A bitmap of 24 bits per pixel.
constexpr BitmapSpec true_colour(uint32_t number, int width, int height) {
    // Three bytes a pixel and no palette. Windows pads each bitmap row to a multiple of four
    // bytes, so the 89 pixels of the first row below take 267 bytes and are stored as 268.
    return BitmapSpec{number, width, height, 24};
}

// clang-format off
inline constexpr BitmapSpec kPanelManagerTiles = true_colour(0x4148, 89, 630);
// This pair sits just above the ADF receiver's numbers 0x4600 to 0x4602, so a new receiver bitmap
// can take 0x4603 but not 0x4604 or 0x4605.
inline constexpr BitmapSpec kPanelManager2Background = palette(0x4604, 270, 188);
inline constexpr BitmapSpec kPanelManager2Tiles = palette(0x4605, 270, 188);
// Follows directly on the audio panel's 0x4505 to 0x4508. The marker lamps start at 0x4510, so
// this run can grow only up to 0x450f.
inline constexpr BitmapSpec kPopupHotStrip = palette(0x4509, 30, 632);
inline constexpr BitmapSpec kAttitudeFace = palette(0x3000, 600, 600);
inline constexpr BitmapSpec kAttitudeKnob = palette(0x3200, 99, 97);
// The picture is 515 pixels square but its mask is 600 square, the size of the face. Code that
// pairs the two has to take each size from its own row.
inline constexpr BitmapSpec kAttitudeBall = palette(0x3100, 515, 515);
inline constexpr BitmapSpec kAttitudeBallMask = palette(0x3101, 600, 600);
// As with the ball, the mask has the size of the face, 600 x 600, and not that of the 430 x 267
// card.
inline constexpr BitmapSpec kAttitudePitchCard = palette(0x3110, 430, 267);
inline constexpr BitmapSpec kAttitudePitchCardMask = palette(0x3111, 600, 600);
inline constexpr BitmapSpec kAttitudeMiniatureAircraft = palette(0x3400, 277, 94);
inline constexpr BitmapSpec kAttitudeBankIndex = palette(0x3300, 24, 57);
inline constexpr BitmapSpec kAttitudeGyroFlag = palette(0x3500, 42, 180);
// Seven pixels taller than the flag it alternates with, 187 against 180, so the two do not cover
// the same area at one scale.
inline constexpr BitmapSpec kAttitudeGyroFlagBlank = palette(0x3501, 42, 187);
// The scale is 0x1e02, not the next number: 0x1e01 is in no row, and the module check reports a
// bitmap with that number as a fault. Several other faces leave the same gap before their scale.
inline constexpr BitmapSpec kAltimeterFace = true_colour(0x1e00, 700, 700);
inline constexpr BitmapSpec kAltimeterScale = true_colour(0x1e02, 580, 594);
// The three pointers are numbered downwards, 0x2100, 0x2000 and 0x1f00, a block of 0x100 each, so
// they cannot be reached by counting up from the first.
inline constexpr BitmapSpec kAltimeterTenThousandsPointer = palette(0x2100, 318, 290);
inline constexpr BitmapSpec kAltimeterThousandsPointer = palette(0x2000, 273, 47);
inline constexpr BitmapSpec kAltimeterHundredsPointer = palette(0x1f00, 308, 45);
inline constexpr BitmapSpec kAirspeedFace = true_colour(0x1600, 700, 700);
// Here the scale has the number right after the face, with no gap. A following number alone
// therefore does not mark a bitmap as a mask.
inline constexpr BitmapSpec kAirspeedScale = true_colour(0x1601, 700, 700);
inline constexpr BitmapSpec kAirspeedTrueAirspeedRing = palette(0x1800, 700, 700);
// This mask has the same size and depth as its ring, unlike the masks of the attitude ball and
// pitch card.
inline constexpr BitmapSpec kAirspeedTrueAirspeedRingMask = palette(0x1801, 700, 700);
inline constexpr BitmapSpec kAirspeedKnob = palette(0x1900, 120, 120);
inline constexpr BitmapSpec kAirspeedNeedle = palette(0x1700, 332, 47);
// Larger than the other round faces, which are at most 778 pixels high. Its scale is not square
// either, at 709 x 700, so neither size can stand in for the other.
inline constexpr BitmapSpec kVerticalSpeedFace = true_colour(0x1a00, 850, 850);
inline constexpr BitmapSpec kVerticalSpeedScale = true_colour(0x1a02, 709, 700);
inline constexpr BitmapSpec kVerticalSpeedNeedle = palette(0x1b00, 369, 56);
inline constexpr BitmapSpec kTurnCoordinatorFace = true_colour(0x1000, 600, 600);
inline constexpr BitmapSpec kTurnCoordinatorScale = true_colour(0x1002, 514, 515);
inline constexpr BitmapSpec kInclinometerBall = palette(0x1200, 54, 71);
inline constexpr BitmapSpec kTurnCoordinatorAircraft = palette(0x1100, 353, 76);
inline constexpr BitmapSpec kTurnCoordinatorOffFlag = palette(0x1300, 29, 21);
// Same size as the flag, 29 x 21, so either one covers exactly what the other drew when placed at
// the same point.
inline constexpr BitmapSpec kTurnCoordinatorOffFlagBlank = palette(0x1301, 29, 21);
inline constexpr BitmapSpec kRpmFace = true_colour(0x1400, 536, 536);
inline constexpr BitmapSpec kRpmScale = true_colour(0x1402, 461, 467);
inline constexpr BitmapSpec kRpmNeedle = palette(0x1500, 252, 46);
inline constexpr BitmapSpec kHeadingFace = true_colour(0x1c00, 600, 600);
// The knob and the bug share the block at 0x8d00, away from the heading face and card at 0x1c00
// and 0x1d00.
inline constexpr BitmapSpec kHeadingBugKnob = palette(0x8d00, 91, 91);
inline constexpr BitmapSpec kHeadingCard = true_colour(0x1d00, 510, 510);
// A mask of 24 bits, like its card. The VOR course card is also 24 bits but has an 8-bit mask, so
// a mask's depth cannot be inferred from its picture.
inline constexpr BitmapSpec kHeadingCardMask = true_colour(0x1d01, 510, 510);
inline constexpr BitmapSpec kHeadingBug = palette(0x8d0c, 302, 53);
inline constexpr BitmapSpec kEgtFuelFlowFace = true_colour(0x2200, 775, 778);
inline constexpr BitmapSpec kEgtFuelFlowScale = true_colour(0x2202, 391, 622);
inline constexpr BitmapSpec kEgtFuelFlowNeedle = palette(0x2300, 180, 25);
inline constexpr BitmapSpec kVacuumAmpsFace = true_colour(0x2400, 600, 600);
inline constexpr BitmapSpec kVacuumAmpsScale = true_colour(0x2402, 307, 491);
inline constexpr BitmapSpec kVacuumAmpsNeedle = palette(0x2500, 151, 25);
// The numbers from 0x4202 on belong to the NAV1/GPS switch and those from 0x4210 to the pitch
// trim, so only 0x4201 is free directly after this one.
inline constexpr BitmapSpec kIconPanelTiles = true_colour(0x4200, 210, 163);
inline constexpr BitmapSpec kFuelGaugeFace = true_colour(0x2c00, 375, 375);
inline constexpr BitmapSpec kFuelGaugeScale = true_colour(0x2c02, 190, 310);
// A 24-bit needle, as is the ADF needle; the other rows named as needles are palette bitmaps.
inline constexpr BitmapSpec kFuelGaugeNeedle = true_colour(0x2d00, 72, 11);
inline constexpr BitmapSpec kClockFace = palette(0x2e00, 600, 600);
inline constexpr BitmapSpec kClockDisplay = palette(0x2e07, 488, 261);
inline constexpr BitmapSpec kOilFace = true_colour(0x2f00, 600, 600);
inline constexpr BitmapSpec kOilScale = true_colour(0x2f02, 298, 479);
// The needle lies in the same block as its face, 0x2f00, and the annunciator rows use 0x2f08 and
// 0x2f10 to 0x2f13 of that block. A new oil bitmap has to avoid them.
inline constexpr BitmapSpec kOilNeedle = palette(0x2f04, 135, 19);
inline constexpr BitmapSpec kPitchTrimFace = true_colour(0x4210, 331, 1163);
// The three wheel pictures have consecutive numbers but not one size: 127 x 1099, 129 x 1099 and
// 127 x 1096. Each needs its own row's size when drawn.
inline constexpr BitmapSpec kPitchTrimWheelFirst = true_colour(0x4214, 127, 1099);
inline constexpr BitmapSpec kPitchTrimWheelSecond = true_colour(0x4215, 129, 1099);
inline constexpr BitmapSpec kPitchTrimWheelThird = true_colour(0x4216, 127, 1096);
inline constexpr BitmapSpec kPitchTrimPointer = true_colour(0x4219, 50, 23);
inline constexpr BitmapSpec kAnnunciatorLamps = palette(0x2f08, 325, 87);
// The plate is the first of four numbers, so the switch positions start at 0x2f11 and not at
// 0x2f10.
inline constexpr BitmapSpec kAnnunciatorSwitchPlate = palette(0x2f10, 50, 50);
inline constexpr BitmapSpec kAnnunciatorSwitchTest = palette(0x2f11, 50, 50);
inline constexpr BitmapSpec kAnnunciatorSwitchBright = palette(0x2f12, 50, 50);
inline constexpr BitmapSpec kAnnunciatorSwitchDim = palette(0x2f13, 50, 50);
// The four numbers work as two bits added to 0x4000, battery 1 and alternator 2. Both on gives 1 +
// 2 = 3, which is 0x4003. Reordering the rows' numbers would break that pattern.
inline constexpr BitmapSpec kMasterSwitchOff = palette(0x4000, 139, 238);
inline constexpr BitmapSpec kMasterSwitchBattery = palette(0x4001, 139, 238);
inline constexpr BitmapSpec kMasterSwitchAlternator = palette(0x4002, 139, 238);
inline constexpr BitmapSpec kMasterSwitchBoth = palette(0x4003, 139, 238);
// On has the lower number here, while the master switch starts with off. Adding a 0 or 1 state to
// the first number would show the positions reversed.
inline constexpr BitmapSpec kAvionicsSwitchOn = palette(0x3931, 139, 238);
inline constexpr BitmapSpec kAvionicsSwitchOff = palette(0x3932, 139, 238);
// The unlit face is a palette bitmap and the two lit pictures are 24 bits. All three are 547 x
// 399, so they can replace each other in place.
inline constexpr BitmapSpec kNav1GpsSwitchFace = palette(0x4202, 547, 399);
inline constexpr BitmapSpec kNav1GpsSwitchNavLit = true_colour(0x4203, 547, 399);
inline constexpr BitmapSpec kNav1GpsSwitchGpsLit = true_colour(0x4204, 547, 399);
// The plate is 0x901 and the body 0x900, so the order of the rows is not the order of the numbers.
inline constexpr BitmapSpec kCompassPlate = true_colour(0x901, 600, 630);
inline constexpr BitmapSpec kCompassBody = true_colour(0x900, 600, 630);
inline constexpr BitmapSpec kCompassCardStrip = palette(0x902, 2360, 388);
// The mask is 600 x 630 like the body, not 2360 x 388 like the strip it follows. It covers the
// window the strip moves behind, not the strip itself.
inline constexpr BitmapSpec kCompassCardMask = true_colour(0x903, 600, 630);
inline constexpr BitmapSpec kInvisibleButton = palette(0x4017, 100, 100);
inline constexpr BitmapSpec kWindowCloseButton = palette(0x4013, 27, 27);
// Numbered 0x4019, between the radio stack's 0x4018 and the radios' 0x401a; the rows are not in
// number order.
inline constexpr BitmapSpec kWindowToggleSwitchPanel = true_colour(0x4019, 100, 100);
inline constexpr BitmapSpec kWindowToggleRadioStack = true_colour(0x4018, 100, 100);
inline constexpr BitmapSpec kWindowToggleRadios = true_colour(0x401a, 100, 100);
inline constexpr BitmapSpec kStarterFace = palette(0x28, 164, 168);
// The key positions run off, right, left, both, start from 0x30 to 0x34, so right comes before
// left: position 2 is 0x32, the left magneto. The sizes vary by a few pixels from 114 x 113 to 116
// x 119.
inline constexpr BitmapSpec kIgnitionKeyOff = palette(0x30, 114, 113);
inline constexpr BitmapSpec kIgnitionKeyRight = palette(0x31, 116, 116);
inline constexpr BitmapSpec kIgnitionKeyLeft = palette(0x32, 116, 118);
inline constexpr BitmapSpec kIgnitionKeyBoth = palette(0x33, 115, 119);
inline constexpr BitmapSpec kIgnitionKeyStart = palette(0x34, 116, 119);
// Off has the lower number and is 50 pixels taller, 359 against 309. A gauge that swaps the two
// pictures has to allow for the different heights.
inline constexpr BitmapSpec kToggleSwitchOn = palette(0x4071, 305, 309);
inline constexpr BitmapSpec kToggleSwitchOff = palette(0x4070, 305, 359);
// The same pattern as the toggle switch, off first and 50 pixels taller, but here the widths
// differ as well: 307 for on, 305 for off.
inline constexpr BitmapSpec kLightSwitchOn = palette(0x4034, 307, 309);
inline constexpr BitmapSpec kLightSwitchOff = palette(0x4033, 305, 359);
inline constexpr BitmapSpec kFuelSelectorFace = palette(0x4040, 1150, 950);
inline constexpr BitmapSpec kFuelSelectorHandle = palette(0x4041, 514, 156);
inline constexpr BitmapSpec kFuelShutoffPushedIn = palette(0x4050, 134, 176);
inline constexpr BitmapSpec kFuelShutoffPulledOut = palette(0x4051, 134, 176);
inline constexpr BitmapSpec kAdfBezel = true_colour(0x4700, 600, 600);
// Card and mask agree in size and depth. The mask takes 0x4702, which is why the needle starts at
// 0x4703.
inline constexpr BitmapSpec kAdfCard = true_colour(0x4701, 561, 563);
inline constexpr BitmapSpec kAdfCardMask = true_colour(0x4702, 561, 563);
inline constexpr BitmapSpec kAdfNeedle = true_colour(0x4703, 389, 27);
inline constexpr BitmapSpec kAdfCardKnob = true_colour(0x4704, 110, 110);
inline constexpr BitmapSpec kAdfAircraft = true_colour(0x4705, 79, 74);
inline constexpr BitmapSpec kNavcomFace = true_colour(0x4106, 1000, 322);
// Same size as the navcom face but 8 bits instead of 24, and at 0x410e rather than the number
// after the face.
inline constexpr BitmapSpec kNavcomBacklight = palette(0x410e, 1000, 322);
inline constexpr BitmapSpec kNavcomKnobPushedIn = true_colour(0x4110, 42, 42);
inline constexpr BitmapSpec kNavcomKnobTurned = true_colour(0x4111, 42, 42);
inline constexpr BitmapSpec kTransponderFace = palette(0x4120, 1000, 255);
inline constexpr BitmapSpec kTransponderBacklight = palette(0x4124, 1000, 255);
// The five knob positions count up from 0x4128 to 0x412c. The last is one pixel taller than the
// others, 127 against 126.
inline constexpr BitmapSpec kTransponderKnobOff = true_colour(0x4128, 125, 126);
inline constexpr BitmapSpec kTransponderKnobStandby = true_colour(0x4129, 125, 126);
inline constexpr BitmapSpec kTransponderKnobTest = true_colour(0x412a, 125, 126);
inline constexpr BitmapSpec kTransponderKnobOn = true_colour(0x412b, 125, 126);
inline constexpr BitmapSpec kTransponderKnobAltitude = true_colour(0x412c, 125, 127);
inline constexpr BitmapSpec kKma28Face = true_colour(0x4500, 1000, 203);
inline constexpr BitmapSpec kKma28Backlight = palette(0x4501, 1000, 203);
inline constexpr BitmapSpec kKma28TestSwitchHeld = palette(0x4515, 33, 38);
inline constexpr BitmapSpec kKma28TestSwitchUp = palette(0x4516, 33, 38);
// The knob and its blank differ in size, 97 x 96 against 96 x 98, and in depth, 24 bits against 8.
inline constexpr BitmapSpec kKma28VolumeKnobPushedIn = true_colour(0x4519, 97, 96);
inline constexpr BitmapSpec kKma28VolumeKnobBlank = palette(0x451a, 96, 98);
// Lit comes before dark, here as in the audio panel and autopilot lamps, so the first number plus
// 1 is the dark lamp.
inline constexpr BitmapSpec kKma28LampLit = true_colour(0x4503, 16, 16);
inline constexpr BitmapSpec kKma28LampDark = true_colour(0x4504, 16, 16);
// The numbers are positions and not a set of bits: dark 0, outer 1, middle 2, inner 3, all lit 4.
// The last one is also the only 24-bit picture of the five.
inline constexpr BitmapSpec kKma28MarkerLampsDark = palette(0x4510, 142, 34);
inline constexpr BitmapSpec kKma28MarkerLampsOuter = palette(0x4511, 142, 34);
inline constexpr BitmapSpec kKma28MarkerLampsMiddle = palette(0x4512, 142, 34);
inline constexpr BitmapSpec kKma28MarkerLampsInner = palette(0x4513, 142, 34);
inline constexpr BitmapSpec kKma28MarkerLampsAllLit = true_colour(0x4514, 142, 34);
inline constexpr BitmapSpec kKma28SelectorCom1 = true_colour(0x4517, 96, 98);
inline constexpr BitmapSpec kKma28SelectorOther = true_colour(0x4518, 97, 96);
// At 1530 pixels the widest row but for the compass card strip, and half as wide again as the
// 1000-pixel radio faces.
inline constexpr BitmapSpec kAudioPanelFace = true_colour(0x4505, 1530, 260);
inline constexpr BitmapSpec kAudioPanelBacklight = palette(0x4506, 1530, 260);
inline constexpr BitmapSpec kAudioPanelLampLit = true_colour(0x4507, 93, 21);
inline constexpr BitmapSpec kAudioPanelLampDark = true_colour(0x4508, 93, 21);
inline constexpr BitmapSpec kAutopilotFace = true_colour(0x4140, 1000, 258);
inline constexpr BitmapSpec kAutopilotBacklight = palette(0x4141, 1000, 258);
inline constexpr BitmapSpec kAutopilotLampGreen = true_colour(0x4142, 32, 33);
inline constexpr BitmapSpec kAutopilotLampDark = true_colour(0x4143, 32, 33);
// The AP pair has higher numbers than the ARM pair below it. Together they fill the block up to
// 0x4147, and 0x4148 is already the panel manager's.
inline constexpr BitmapSpec kAutopilotApAnnunciation = true_colour(0x4146, 59, 37);
inline constexpr BitmapSpec kAutopilotApBlank = true_colour(0x4147, 59, 37);
inline constexpr BitmapSpec kAutopilotArmAnnunciation = true_colour(0x4144, 39, 70);
// Larger than the annunciation it alternates with, 45 x 81 against 39 x 70, so the two pictures do
// not share one rectangle.
inline constexpr BitmapSpec kAutopilotArmBlank = true_colour(0x4145, 45, 81);
inline constexpr BitmapSpec kDmeFace = true_colour(0x5060, 1000, 258);
// The DME and ADF receiver backlights are 24 bits, while those of the other radios and panels are
// palette bitmaps.
inline constexpr BitmapSpec kDmeBacklight = true_colour(0x5061, 1000, 258);
inline constexpr BitmapSpec kDmePowerSwitchOn = true_colour(0x5063, 82, 33);
inline constexpr BitmapSpec kDmePowerSwitchOff = true_colour(0x5064, 82, 33);
// The switch positions are consecutive from left to right in the rows: NAV1 0x5065, middle 0x5066,
// NAV2 0x5067.
inline constexpr BitmapSpec kDmeSelectorNav1 = true_colour(0x5065, 104, 32);
inline constexpr BitmapSpec kDmeSelectorMiddle = true_colour(0x5066, 104, 32);
inline constexpr BitmapSpec kDmeSelectorNav2 = true_colour(0x5067, 104, 32);
inline constexpr BitmapSpec kAdfReceiverFace = true_colour(0x4600, 1000, 216);
inline constexpr BitmapSpec kAdfReceiverBacklight = true_colour(0x4601, 1000, 216);
inline constexpr BitmapSpec kAdfReceiverPowerKnobOff = true_colour(0x4602, 53, 52);
inline constexpr BitmapSpec kFlapsFace = palette(0x4220, 320, 402);
inline constexpr BitmapSpec kFlapsPointer = true_colour(0x4226, 31, 51);
// The lever pictures step by ten degrees from 0x4221, so flaps 20 is 0x4221 + 20 / 10 = 0x4223.
// The face is 0x4220, one below the first lever picture.
inline constexpr BitmapSpec kFlapsLeverUp = true_colour(0x4221, 201, 442);
inline constexpr BitmapSpec kFlapsLeverTen = true_colour(0x4222, 201, 442);
inline constexpr BitmapSpec kFlapsLeverTwenty = true_colour(0x4223, 201, 442);
inline constexpr BitmapSpec kFlapsLeverThirty = true_colour(0x4224, 201, 442);
inline constexpr BitmapSpec kMixtureSlot = palette(0x4400, 417, 563);
inline constexpr BitmapSpec kMixtureKnob = palette(0x4401, 273, 287);
inline constexpr BitmapSpec kThrottleSlot = palette(0x4402, 290, 644);
// The knob is as wide as its slot, 290 pixels, whereas the mixture knob is narrower than its slot,
// 273 against 417.
inline constexpr BitmapSpec kThrottleKnob = palette(0x4403, 290, 320);
// The number starts in the middle of a block because 0x2500 is the vacuum and amps needle. The
// second VOR's face is at 0x2600.
inline constexpr BitmapSpec kVor1Face = true_colour(0x2580, 600, 600);
// The four flags share one size and count up as off 0, blank 1, from 2, to 3. From comes before
// to, so a TO indication is 0x2a00 + 3 = 0x2a03.
inline constexpr BitmapSpec kVorFlagOff = palette(0x2a00, 60, 17);
inline constexpr BitmapSpec kVorFlagBlank = palette(0x2a01, 60, 17);
inline constexpr BitmapSpec kVorFlagFrom = palette(0x2a02, 60, 17);
inline constexpr BitmapSpec kVorFlagTo = palette(0x2a03, 60, 17);
inline constexpr BitmapSpec kGlideSlopeFlagStriped = palette(0x2b00, 60, 17);
inline constexpr BitmapSpec kGlideSlopeFlagGs = palette(0x2b01, 60, 17);
inline constexpr BitmapSpec kVorCourseCard = true_colour(0x2700, 512, 512);
// Same size as the card but 8 bits against the card's 24.
inline constexpr BitmapSpec kVorCourseCardMask = palette(0x2701, 512, 512);
inline constexpr BitmapSpec kVorCourseKnob = palette(0x2800, 113, 113);
inline constexpr BitmapSpec kVorDeviationNeedle = palette(0x2900, 274, 11);
inline constexpr BitmapSpec kVor2Face = true_colour(0x2600, 600, 600);
// clang-format on

namespace resources {

// Every bitmap, in the order of the resource script.
inline constexpr BitmapSpec kBitmaps[] = {
    kPanelManagerTiles,
    kPanelManager2Background,
    kPanelManager2Tiles,
    kPopupHotStrip,
    kAttitudeFace,
    kAttitudeKnob,
    kAttitudeBall,
    kAttitudeBallMask,
    kAttitudePitchCard,
    kAttitudePitchCardMask,
    kAttitudeMiniatureAircraft,
    kAttitudeBankIndex,
    kAttitudeGyroFlag,
    kAttitudeGyroFlagBlank,
    kAltimeterFace,
    kAltimeterScale,
    kAltimeterTenThousandsPointer,
    kAltimeterThousandsPointer,
    kAltimeterHundredsPointer,
    kAirspeedFace,
    kAirspeedScale,
    kAirspeedTrueAirspeedRing,
    kAirspeedTrueAirspeedRingMask,
    kAirspeedKnob,
    kAirspeedNeedle,
    kVerticalSpeedFace,
    kVerticalSpeedScale,
    kVerticalSpeedNeedle,
    kTurnCoordinatorFace,
    kTurnCoordinatorScale,
    kInclinometerBall,
    kTurnCoordinatorAircraft,
    kTurnCoordinatorOffFlag,
    kTurnCoordinatorOffFlagBlank,
    kRpmFace,
    kRpmScale,
    kRpmNeedle,
    kHeadingFace,
    kHeadingBugKnob,
    kHeadingCard,
    kHeadingCardMask,
    kHeadingBug,
    kEgtFuelFlowFace,
    kEgtFuelFlowScale,
    kEgtFuelFlowNeedle,
    kVacuumAmpsFace,
    kVacuumAmpsScale,
    kVacuumAmpsNeedle,
    kIconPanelTiles,
    kFuelGaugeFace,
    kFuelGaugeScale,
    kFuelGaugeNeedle,
    kClockFace,
    kClockDisplay,
    kOilFace,
    kOilScale,
    kOilNeedle,
    kPitchTrimFace,
    kPitchTrimWheelFirst,
    kPitchTrimWheelSecond,
    kPitchTrimWheelThird,
    kPitchTrimPointer,
    kAnnunciatorLamps,
    kAnnunciatorSwitchPlate,
    kAnnunciatorSwitchTest,
    kAnnunciatorSwitchBright,
    kAnnunciatorSwitchDim,
    kMasterSwitchOff,
    kMasterSwitchBattery,
    kMasterSwitchAlternator,
    kMasterSwitchBoth,
    kAvionicsSwitchOn,
    kAvionicsSwitchOff,
    kNav1GpsSwitchFace,
    kNav1GpsSwitchNavLit,
    kNav1GpsSwitchGpsLit,
    kCompassPlate,
    kCompassBody,
    kCompassCardStrip,
    kCompassCardMask,
    kInvisibleButton,
    kWindowCloseButton,
    kWindowToggleSwitchPanel,
    kWindowToggleRadioStack,
    kWindowToggleRadios,
    kStarterFace,
    kIgnitionKeyOff,
    kIgnitionKeyRight,
    kIgnitionKeyLeft,
    kIgnitionKeyBoth,
    kIgnitionKeyStart,
    kToggleSwitchOn,
    kToggleSwitchOff,
    kLightSwitchOn,
    kLightSwitchOff,
    kFuelSelectorFace,
    kFuelSelectorHandle,
    kFuelShutoffPushedIn,
    kFuelShutoffPulledOut,
    kAdfBezel,
    kAdfCard,
    kAdfCardMask,
    kAdfNeedle,
    kAdfCardKnob,
    kAdfAircraft,
    kNavcomFace,
    kNavcomBacklight,
    kNavcomKnobPushedIn,
    kNavcomKnobTurned,
    kTransponderFace,
    kTransponderBacklight,
    kTransponderKnobOff,
    kTransponderKnobStandby,
    kTransponderKnobTest,
    kTransponderKnobOn,
    kTransponderKnobAltitude,
    kKma28Face,
    kKma28Backlight,
    kKma28TestSwitchHeld,
    kKma28TestSwitchUp,
    kKma28VolumeKnobPushedIn,
    kKma28VolumeKnobBlank,
    kKma28LampLit,
    kKma28LampDark,
    kKma28MarkerLampsDark,
    kKma28MarkerLampsOuter,
    kKma28MarkerLampsMiddle,
    kKma28MarkerLampsInner,
    kKma28MarkerLampsAllLit,
    kKma28SelectorCom1,
    kKma28SelectorOther,
    kAudioPanelFace,
    kAudioPanelBacklight,
    kAudioPanelLampLit,
    kAudioPanelLampDark,
    kAutopilotFace,
    kAutopilotBacklight,
    kAutopilotLampGreen,
    kAutopilotLampDark,
    kAutopilotApAnnunciation,
    kAutopilotApBlank,
    kAutopilotArmAnnunciation,
    kAutopilotArmBlank,
    kDmeFace,
    kDmeBacklight,
    kDmePowerSwitchOn,
    kDmePowerSwitchOff,
    kDmeSelectorNav1,
    kDmeSelectorMiddle,
    kDmeSelectorNav2,
    kAdfReceiverFace,
    kAdfReceiverBacklight,
    kAdfReceiverPowerKnobOff,
    kFlapsFace,
    kFlapsPointer,
    kFlapsLeverUp,
    kFlapsLeverTen,
    kFlapsLeverTwenty,
    kFlapsLeverThirty,
    kMixtureSlot,
    kMixtureKnob,
    kThrottleSlot,
    kThrottleKnob,
    kVor1Face,
    kVorFlagOff,
    kVorFlagBlank,
    kVorFlagFrom,
    kVorFlagTo,
    kGlideSlopeFlagStriped,
    kGlideSlopeFlagGs,
    kVorCourseCard,
    kVorCourseCardMask,
    kVorCourseKnob,
    kVorDeviationNeedle,
    kVor2Face,
};

// The span refers to an array with static storage, so it and pointers into it stay valid for the
// whole run of the program.
inline constexpr std::span<const BitmapSpec> bitmap_list() { return kBitmaps; }

// The list's entry for a number, or null when the module has no such bitmap.
constexpr const BitmapSpec* find_bitmap(uint32_t number) {
    // A linear search that can stop at the first match because the assertion below rules out a
    // second one. The pointer returned is into kBitmaps, so the caller does not own it.
    for (const BitmapSpec& bitmap : kBitmaps)
        if (bitmap.number == number) return &bitmap;
    return nullptr;
}

// No two rows share a number.
constexpr bool numbers_are_distinct() {
    // Compares each pair once by starting j after i. With 175 rows that is 175 * 174 / 2 = 15225
    // comparisons, all made by the compiler.
    for (std::size_t i = 0; i < std::size(kBitmaps); ++i)
        for (std::size_t j = i + 1; j < std::size(kBitmaps); ++j)
            if (kBitmaps[i].number == kBitmaps[j].number) return false;
    return true;
}
// Stops the build when a number is used twice. It sees only the rows entered in kBitmaps: a row
// defined above but left out of the array is neither checked here nor found by find_bitmap.
static_assert(numbers_are_distinct(), "every bitmap has a number of its own");

}  // namespace resources
}  // namespace orrin
