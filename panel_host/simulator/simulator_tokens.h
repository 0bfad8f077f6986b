// simulator_tokens.h - the token variables the simulator model writes, by
// name. Integer tokens (BCD frequencies, the ADF digits, the squawk code, the
// ignition key and the fuel selector) hold a 32-bit integer; all others a
// float64.
#pragma once

#include <cstdint>

namespace orrin::host::sim_token {

// Radios (32-bit integers).
inline constexpr uint32_t kCom1Active = 23;
inline constexpr uint32_t kCom1Standby = 617;
inline constexpr uint32_t kCom2Active = 870;
inline constexpr uint32_t kCom2Standby = 871;
inline constexpr uint32_t kNav1Active = 24;
inline constexpr uint32_t kNav1Standby = 872;
inline constexpr uint32_t kNav2Active = 27;
inline constexpr uint32_t kNav2Standby = 873;
inline constexpr uint32_t kAdfDigits = 16;
inline constexpr uint32_t kAdfExtension = 18;
inline constexpr uint32_t kSquawkCode = 38;

// Instruments, degrees or their own units.
inline constexpr uint32_t kNav1Obs = 45;
inline constexpr uint32_t kNav2Obs = 54;
inline constexpr uint32_t kAdfCard = 22;
inline constexpr uint32_t kGyroHeading = 84;
inline constexpr uint32_t kHeadingBug = 107;
inline constexpr uint32_t kBarometricInHg = 76;
inline constexpr uint32_t kBarometricMillibars = 335;
inline constexpr uint32_t kAirspeedCalibration = 62;
inline constexpr uint32_t kAttitudeAdjustment = 612;

// Autopilot: modes are 0 or 1.
inline constexpr uint32_t kAutopilotEngaged = 103;
inline constexpr uint32_t kRollMode = 104;
inline constexpr uint32_t kNavMode = 105;
inline constexpr uint32_t kHeadingMode = 106;
inline constexpr uint32_t kAltitudeHold = 108;
inline constexpr uint32_t kSelectedAltitudeFt = 109;
inline constexpr uint32_t kGlideSlopeMode = 111;
inline constexpr uint32_t kApproachMode = 112;
inline constexpr uint32_t kBackCourseMode = 113;
inline constexpr uint32_t kSelectedVerticalSpeedFpm = 120;

// Electrical system.
inline constexpr uint32_t kAlternatorMaster = 363;
inline constexpr uint32_t kBatteryMaster = 364;
inline constexpr uint32_t kAvionicsMaster = 740;
inline constexpr uint32_t kMainBusVolts = 753;
inline constexpr uint32_t kAvionicsBusVolts = 755;
inline constexpr uint32_t kBatteryAmps = 751;
inline constexpr uint32_t kTurnCoordinatorWorking = 769;
inline constexpr uint32_t kGpsDrivesNav1 = 848;

// Lights and switches, 0 or 1.
inline constexpr uint32_t kStrobe = 11;
inline constexpr uint32_t kPitotHeat = 13;
inline constexpr uint32_t kLandingLight = 14;
inline constexpr uint32_t kFuelPump = 367;
inline constexpr uint32_t kBeacon = 368;
inline constexpr uint32_t kTaxiLight = 369;
inline constexpr uint32_t kNavigationLights = 619;

// Engine and controls.
inline constexpr uint32_t kIgnitionKey = 132;   // integer, 0 off .. 4 start
inline constexpr uint32_t kFuelSelector = 307;  // integer, 0 off, 1 both, 2 left, 3 right
inline constexpr uint32_t kEngineRpm = 390;
inline constexpr uint32_t kThrottleLever = 128;
inline constexpr uint32_t kMixtureLever = 130;
inline constexpr uint32_t kFlapsLever = 328;
inline constexpr uint32_t kFlapsPosition = 329;
inline constexpr uint32_t kElevatorTrim = 783;

// Audio panel selections, 0 or 1.
inline constexpr uint32_t kAudioCom1 = 874;
inline constexpr uint32_t kAudioCom2 = 875;
inline constexpr uint32_t kAudioBoth = 876;
inline constexpr uint32_t kAudioNav1 = 877;
inline constexpr uint32_t kAudioNav2 = 878;
inline constexpr uint32_t kAudioDme = 879;
inline constexpr uint32_t kAudioAdf = 880;
inline constexpr uint32_t kAudioMarker = 881;

}  // namespace orrin::host::sim_token
