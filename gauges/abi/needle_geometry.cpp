#include "needle_geometry.h"

#include <cmath>
#include <numbers>

namespace orrin::host {

double normalized_deg(double angle_deg) {
    double a = std::fmod(angle_deg, 360.0);
    if (a < 0.0) a += 360.0;
    if (a >= 360.0) a = 0.0;
    return a;
}

double shortest_turn_deg(double from_deg, double to_deg) {
    double turn = normalized_deg(to_deg - from_deg);
    if (turn > 180.0) turn -= 360.0;
    return turn;
}

namespace {

// Segments that turn less than this either way show the dial's sense plainly;
// nearer half a turn the short way is no guide.
constexpr double kPlainTurnDeg = 150.0;

// +1 when the needle turns clockwise as the table's values rise, -1 when it
// turns counter-clockwise: the sense its plain segments agree on, clockwise
// when none is plain (a pointer that swings half a turn per entry).
double table_sense(const NeedlePoint* table, uint32_t count) {
    double plain_turn = 0.0;
    for (uint32_t i = 0; i + 1 < count; ++i) {
        const double turn = shortest_turn_deg(table[i].host_angle_deg, table[i + 1].host_angle_deg);
        if (std::fabs(turn) < kPlainTurnDeg) plain_turn += turn;
    }
    return plain_turn < 0.0 ? -1.0 : 1.0;
}

}  // namespace

double prepare_table(int32_t pivot_x, int32_t pivot_y, NeedlePoint* table, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        const double dx = static_cast<double>(table[i].x) - pivot_x;
        const double dy = static_cast<double>(table[i].y) - pivot_y;
        table[i].host_angle_deg = normalized_deg(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
    }
    return table_sense(table, count);
}

double prepared_table_angle_deg(const NeedlePoint* table, uint32_t count, double sense,
                                double value) {
    if (count == 0) return 0.0;
    if (!(value > table[0].value)) return table[0].host_angle_deg;  // below, at, or NaN
    if (value >= table[count - 1].value) return table[count - 1].host_angle_deg;
    uint32_t i = 0;
    while (value > table[i + 1].value) ++i;
    const NeedlePoint& lo = table[i];
    const NeedlePoint& hi = table[i + 1];
    const double fraction = (value - lo.value) / (hi.value - lo.value);
    const double turn = normalized_deg(sense * (hi.host_angle_deg - lo.host_angle_deg));
    return normalized_deg(lo.host_angle_deg + sense * fraction * turn);
}

double table_angle_deg(int32_t pivot_x, int32_t pivot_y, NeedlePoint* table, uint32_t count,
                       double value) {
    const double sense = prepare_table(pivot_x, pivot_y, table, count);
    return prepared_table_angle_deg(table, count, sense, value);
}

double step_toward_deg(double current_deg, double target_deg, int32_t max_degrees) {
    const double turn = shortest_turn_deg(current_deg, target_deg);
    if (max_degrees <= 0 || std::fabs(turn) <= max_degrees) return normalized_deg(target_deg);
    return normalized_deg(current_deg + (turn > 0 ? max_degrees : -max_degrees));
}

}  // namespace orrin::host
