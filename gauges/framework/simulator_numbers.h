// simulator_numbers.h - the simulator's own numbers that the gauges carry on
// their records: the failure keys on their elements and the help ids of their
// mouse areas. Each stands here once, named after what it is on the panel; the
// module passes them on unchanged. The token variables and key events are the
// table in simulator_variables.h.
#pragma once

#include <cstdint>

namespace orrin {

// ---- failure keys: the simulator system whose failure acts on an element ----

inline constexpr uint32_t kEngineFailure = 2;       // exhaust-gas and oil gauges
inline constexpr uint32_t kPitotStaticFailure = 3;  // airspeed, altimeter, vertical speed
inline constexpr uint32_t kGyroFailure = 4;         // attitude and heading indicators
inline constexpr uint32_t kAdfFailure = 5;          // the ADF bearing indicator
inline constexpr uint32_t kAirspeedFailure = 6;
inline constexpr uint32_t kAltimeterFailure = 7;
inline constexpr uint32_t kFuelQuantityFailure = 10;
inline constexpr uint32_t kHeadingIndicatorFailure = 11;
inline constexpr uint32_t kCompassFailure = 12;
inline constexpr uint32_t kTurnCoordinatorFailure = 18;
inline constexpr uint32_t kVerticalSpeedFailure = 19;
inline constexpr uint32_t kElectricalFailure = 20;  // every electrically powered gauge
inline constexpr uint32_t kAvionicsFailure = 21;    // the radio stack and its indicators

// ---- help ids: the simulator's help text for a mouse area ------------------

namespace help {

// flight instruments
inline constexpr uint32_t kAirspeed = 0xab02;
inline constexpr uint32_t kAirspeedCalibrationKnob = 0xab69;
inline constexpr uint32_t kAltimeter = 0xab07;
inline constexpr uint32_t kBarometricKnob = 0xab3a;
inline constexpr uint32_t kVerticalSpeed = 0xab76;
inline constexpr uint32_t kAttitudeIndicator = 0xab0d;
inline constexpr uint32_t kHeadingIndicator = 0xab34;
inline constexpr uint32_t kGyroSettingKnob = 0xab35;
inline constexpr uint32_t kHeadingBugKnob = 0xab33;
inline constexpr uint32_t kTurnCoordinator = 0xab71;
inline constexpr uint32_t kCompass = 0xab77;
inline constexpr uint32_t kVor1 = 0xab72;
inline constexpr uint32_t kVor1ObsKnob = 0xab73;
inline constexpr uint32_t kVor2 = 0xab74;
inline constexpr uint32_t kVor2ObsKnob = 0xab75;

// engine instruments, clock and annunciator
inline constexpr uint32_t kRpm = 0xab68;
inline constexpr uint32_t kExhaustGasTemperature = 0xab1d;
inline constexpr uint32_t kFuelFlow = 0xab28;
inline constexpr uint32_t kOilTemperature = 0xab4f;
inline constexpr uint32_t kOilPressure = 0xab4e;
inline constexpr uint32_t kSuction = 0xab66;
inline constexpr uint32_t kAmmeter = 0xab0b;
inline constexpr uint32_t kLeftFuelTank = 0xab29;
inline constexpr uint32_t kRightFuelTank = 0xab2a;
inline constexpr uint32_t kClock = 0xab16;
inline constexpr uint32_t kAnnunciator = 0xab0c;

// switches and controls
inline constexpr uint32_t kMasterSwitch = 0xab4b;
inline constexpr uint32_t kAvionicsSwitch = 0xab0f;
inline constexpr uint32_t kStarter = 0xab65;
inline constexpr uint32_t kFuelPumpSwitch = 0xab67;
inline constexpr uint32_t kBeaconSwitch = 0xab3d;
inline constexpr uint32_t kLandingLightSwitch = 0xab3e;
inline constexpr uint32_t kTaxiLightSwitch = 0xab43;
inline constexpr uint32_t kNavigationLightsSwitch = 0xab3f;
inline constexpr uint32_t kStrobeSwitch = 0xab42;
inline constexpr uint32_t kPitotHeatSwitch = 0xab57;
inline constexpr uint32_t kFuelSelector = 0xab2d;
inline constexpr uint32_t kFuelShutoffKnob = 0xab27;
inline constexpr uint32_t kThrottle = 0xab6c;
inline constexpr uint32_t kMixture = 0xab6b;
inline constexpr uint32_t kFlaps = 0xab25;
inline constexpr uint32_t kPitchTrim = 0xab53;

// radio stack
inline constexpr uint32_t kNavcomTransferButton = 0xa70d;
inline constexpr uint32_t kAdf = 0xab00;  // the receiver and the bearing indicator
inline constexpr uint32_t kDme = 0xa704;
inline constexpr uint32_t kTransponder = 0xa70a;
inline constexpr uint32_t kAudioPanel = 0xa722;

// autopilot buttons
inline constexpr uint32_t kAutopilotApButton = 0xab0e;
inline constexpr uint32_t kAutopilotHdgButton = 0xad87;
inline constexpr uint32_t kAutopilotNavButton = 0xad85;
inline constexpr uint32_t kAutopilotAprButton = 0xad83;
inline constexpr uint32_t kAutopilotRevButton = 0xad82;
inline constexpr uint32_t kAutopilotAltButton = 0xad8c;

}  // namespace help

}  // namespace orrin
