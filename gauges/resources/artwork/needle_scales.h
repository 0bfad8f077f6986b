// needle_scales.h - the scales the artwork prints, each read from the needle
// that points at it in the module's own gauges: its pivot and its table of
// values and gauge points. A printed mark therefore lies where the pointer
// aims for its value, and a table changed in a gauge changes its scale too.
#pragma once

#include <string>
#include <vector>

#include "kit.h"

namespace orrin::artwork {

enum class Needle {
    airspeed,
    altimeter_thousands,
    vertical_speed,
    turn_rate,
    vor1_course,
    vor1_glide_slope,
    vor2_course,
    engine_rpm,
    exhaust_gas_temperature,
    fuel_flow,
    suction,
    ammeter,
    left_tank,
    right_tank,
    oil_temperature,
    oil_pressure,
    fuel_selector_handle,
};

// The needle's scale; one without points when the gauges lack the needle.
const Scale& needle_scale(Needle needle);

// One message for each needle the gauges lack; empty when all were found.
const std::vector<std::string>& missing_needles();

}  // namespace orrin::artwork
