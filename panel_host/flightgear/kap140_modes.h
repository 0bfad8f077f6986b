// kap140_modes.h - the autopilot's mode tokens as the c172p's KAP140 keeps
// them. The KAP140 holds its modes in numbers (which roll mode flies, which is
// armed, likewise for pitch) and a lock per mode; the simulator model's mode
// tokens become all of them at once, so that FlightGear never sees half a
// change of mode.
#pragma once

#include <string_view>
#include <vector>

#include "token_store.h"

namespace orrin::flightgear {

struct PropertyValue {
    std::string_view property;
    double value;
};

// Every KAP140 lock and mode number for the mode tokens as they stand.
std::vector<PropertyValue> kap140_mode_properties(const host::TokenStore& tokens);

}  // namespace orrin::flightgear
