// needle_geometry.h - where a needle points.
//
// Angles are degrees clockwise from the +x axis of the gauge (3 o'clock),
// which is how a needle bitmap lies before it is turned: y grows downwards,
// so clockwise on the screen is the positive direction.
#pragma once

#include <cstdint>

#include "gauge_model.h"

namespace orrin::host {

// Angle in [0, 360).
double normalized_deg(double angle_deg);

// The signed turn in (-180, 180] that takes from_deg to to_deg the short way.
double shortest_turn_deg(double from_deg, double to_deg);

// The angle at which a needle turning about (pivot_x, pivot_y) points for
// value through its table: between the two entries whose values enclose it,
// turning from one to the next in the dial's own sense (the way its entries
// less than half a turn apart go; clockwise when every step is about half a
// turn, as on a pointer that points up at every thousand and down at every
// five hundred); held at the first or last entry outside the table. Writes
// each entry's host_angle_deg.
double table_angle_deg(int32_t pivot_x, int32_t pivot_y, NeedlePoint* table, uint32_t count,
                       double value);

// The same in two steps, for a table that stays put from update to update:
// prepare_table writes each entry's host_angle_deg and returns the dial's
// sense (+1 clockwise, -1 counter-clockwise); prepared_table_angle_deg then
// finds the angle for a value from those angles alone.
double prepare_table(int32_t pivot_x, int32_t pivot_y, NeedlePoint* table, uint32_t count);
double prepared_table_angle_deg(const NeedlePoint* table, uint32_t count, double sense,
                                double value);

// One update's move from current_deg towards target_deg: at most
// max_degrees (0 or less: no limit), the short way round.
double step_toward_deg(double current_deg, double target_deg, int32_t max_degrees);

}  // namespace orrin::host
