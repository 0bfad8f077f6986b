// Where the host aims a needle: through its table, clamped at the table's
// ends, and moved at most its maximum degrees per update.
#include "needle_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orrin::host {
namespace {

// Seen from (100, 100): 0 points left (180 deg), 50 up (270), 100 right (0),
// 150 down (90): a dial that turns clockwise through the top.
NeedlePoint dial[] = {
    {0, 100, 0.0, 0.0},
    {100, 0, 50.0, 0.0},
    {200, 100, 100.0, 0.0},
    {100, 200, 150.0, 0.0},
};

TEST(NeedleGeometry, TableAnglesInterpolateTheShortWayAndClampAtTheEnds) {
    struct Case {
        double value;
        double angle_deg;
    } cases[] = {
        {0.0, 180.0},   {25.0, 225.0},  {50.0, 270.0}, {75.0, 315.0},  // across the top
        {100.0, 0.0},   {125.0, 45.0},  {150.0, 90.0},                 // across 0 degrees
        {-40.0, 180.0}, {900.0, 90.0},                                // held at the ends
        {-std::numeric_limits<double>::infinity(), 180.0},
        {std::numeric_limits<double>::infinity(), 90.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(table_angle_deg(100, 100, dial, 4, c.value), c.angle_deg, 1e-9)
            << "value " << c.value;
    EXPECT_NEAR(dial[1].host_angle_deg, 270.0, 1e-9) << "the host keeps each point's angle";
}

// A pointer that turns once per 1000: up at every thousand, down (a little
// right of the pivot) at every five hundred. Each step is about half a turn,
// so only the dial's sense says which way round 750 lies.
NeedlePoint hundreds[] = {
    {350, 85, 0.0, 0.0}, {355, 651, 500.0, 0.0}, {350, 85, 1000.0, 0.0}, {355, 651, 1500.0, 0.0}};

// A dial whose values rise counter-clockwise (a negated scale).
NeedlePoint backwards[] = {{200, 100, 0.0, 0.0}, {100, 0, 10.0, 0.0}, {0, 100, 20.0, 0.0}};

TEST(NeedleGeometry, HalfTurnStepsKeepTheDialsSense) {
    const auto off_by = [](double angle_deg, double expected_deg) {
        return std::fabs(shortest_turn_deg(angle_deg, expected_deg));
    };
    EXPECT_LT(off_by(table_angle_deg(350, 350, hundreds, 4, 250.0), 0.0), 0.6) << "3 o'clock";
    EXPECT_LT(off_by(table_angle_deg(350, 350, hundreds, 4, 750.0), 180.0), 0.6) << "9 o'clock";
    EXPECT_LT(off_by(table_angle_deg(350, 350, hundreds, 4, 1250.0), 0.0), 0.6);
    EXPECT_NEAR(table_angle_deg(100, 100, backwards, 3, 5.0), 315.0, 1e-9);
    EXPECT_NEAR(table_angle_deg(100, 100, backwards, 3, 15.0), 225.0, 1e-9);
}

TEST(NeedleGeometry, SteppingIsLimitedPerUpdateAndTakesTheShortWay) {
    EXPECT_DOUBLE_EQ(step_toward_deg(0.0, 30.0, 10), 10.0);
    EXPECT_DOUBLE_EQ(step_toward_deg(0.0, 330.0, 10), 350.0) << "through 0, not the long way";
    EXPECT_DOUBLE_EQ(step_toward_deg(357.0, 5.0, 10), 5.0) << "within the limit: there at once";
    EXPECT_DOUBLE_EQ(step_toward_deg(355.0, 5.0, 6), 1.0) << "across 0 at the limit";
    EXPECT_DOUBLE_EQ(step_toward_deg(10.0, 200.0, 0), 200.0) << "0 means no limit";
    EXPECT_DOUBLE_EQ(step_toward_deg(10.0, 200.0, 720), 200.0);
    EXPECT_DOUBLE_EQ(normalized_deg(-90.0), 270.0);
    EXPECT_DOUBLE_EQ(normalized_deg(720.0), 0.0);
    EXPECT_DOUBLE_EQ(shortest_turn_deg(350.0, 10.0), 20.0);
    EXPECT_DOUBLE_EQ(shortest_turn_deg(10.0, 350.0), -20.0);
}

}  // namespace
}  // namespace orrin::host
