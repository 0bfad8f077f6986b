// turn_coordinator.cpp - "Turn Coordinator": the electric turn coordinator,
// with its inclinometer ball and the "OFF" flag shown while it does not run.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"

namespace orrin {
namespace {

constexpr double kStandardRateTurn = 540.0;
constexpr double kTurnRateStop = 2.0;  // twice standard rate, either way

constexpr double kPixelsPerInclinometerUnit = 0.75;

constexpr uint32_t kOffFlagIcons = 2;  // 0 the flag, 1 nothing

constexpr FailureRecord kTurnFailures[] = {{kTurnCoordinatorFailure, ORRIN_FAILURE_ZERO, 0},
                                           {kElectricalFailure, ORRIN_FAILURE_ZERO, 0},
                                           {0, 0, 0}};

double ORRIN_CALL turn_rate_standard_rates(ElementHeader* element);

// Standard rates (negative: left) to the gauge point the right wing tip aims
// at; the points for one standard rate lie on the face's marks.
NeedlePoint miniature_aircraft_points[] = {
    {440, 170, -2, 0}, {507, 217, -1, 0}, {527, 293, 0, 0}, {525, 366, 1, 0}, {440, 400, 2, 0},
};

// Each element's child: face, inner face, ball, miniature aircraft, flag.
extern ElementHeader* face_child[2];
extern ElementHeader* inner_face_child[2];
extern ElementHeader* ball_child[2];
extern ElementHeader* miniature_aircraft_child[2];

constinit StaticElement face = static_element(
    &gauge_turn_coordinator, {.bitmap = kTurnCoordinatorFace.number,
                              .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                              .failures = kTurnFailures,
                              .children = face_child});

constinit StaticElement inner_face = static_element(
    &gauge_turn_coordinator,
    {.bitmap = kTurnCoordinatorScale.number,
     .position = {45, 39},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kTurnFailures,
     .children = inner_face_child});

constinit SliderElement inclinometer_ball = slider_element(
    &gauge_turn_coordinator,
    {.bitmap = kInclinometerBall.number,
     .position = {275, 375},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE |
                    ORRIN_IMAGE_LUMINOUS,
     .children = ball_child},
    {.x = {.source = ORRIN_TOKEN_INCLINOMETER, .scale = kPixelsPerInclinometerUnit}});

// No limit per update: the aircraft follows the turn rate at once.
constinit NeedleElement miniature_aircraft =
    needle_element(&gauge_turn_coordinator,
                   {.bitmap = kTurnCoordinatorAircraft.number,
                    .position = {300, 292},
                    .offset = {175, 40},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kTurnFailures,
                    .children = miniature_aircraft_child},
                   {.source = ORRIN_TOKEN_TURN_RATE,
                    .table = table_of(miniature_aircraft_points),
                    .max_degrees_per_update = 0,
                    .update = turn_rate_standard_rates});

constinit IconElement off_flag =
    icon_element(&gauge_turn_coordinator,
                 {.bitmap = kTurnCoordinatorOffFlag.number,
                  .position = {422, 247},
                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                 ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS},
                 {.source = ORRIN_TOKEN_TURN_COORDINATOR_POWERED,
                  .switch_mode = ORRIN_ICON_CLAMPED_INDEX,
                  .icon_count = kOffFlagIcons});

ElementHeader* face_child[2] = {&inner_face.header, nullptr};
ElementHeader* inner_face_child[2] = {&inclinometer_ball.header, nullptr};
ElementHeader* ball_child[2] = {&miniature_aircraft.header, nullptr};
ElementHeader* miniature_aircraft_child[2] = {&off_flag.header, nullptr};

ElementHeader* turn_coordinator_elements[] = {&face.header, nullptr};

constexpr MouseArea turn_coordinator_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kTurnCoordinator),
    mouse_end_parent(),
    mouse_end_list(),
};

// The rate of turn in standard rates, held within twice standard rate.
double ORRIN_CALL turn_rate_standard_rates(ElementHeader* element) {
    const double rate =
        element_as<NeedleElement>(element).source.var_value.as_float64 * (1.0 / kStandardRateTurn);
    if (rate > kTurnRateStop) return kTurnRateStop;
    if (rate < -kTurnRateStop) return -kTurnRateStop;
    return rate;
}

}  // namespace

constinit GAUGEHDR gauge_turn_coordinator =
    gauge_header("Turn Coordinator", 100, turn_coordinator_elements, turn_coordinator_mouse);

}  // namespace orrin
