// kap140_modes.h - the autopilot's mode tokens as the c172p's KAP140 takes
// them. The KAP140 holds its modes in numbers (which roll mode flies, which
// pitch mode) and a lock per mode; the simulator model's mode tokens become
// all of them at once, so that FlightGear never sees half a change of mode.
// Written through its properties, the KAP140 flies engaged, ROL, HDG,
// vertical speed and ALT; NAV, APR, REV and GS it flies only from its own
// buttons, so those are read from it and never written.
#pragma once

#include <string_view>
#include <vector>

#include "token_store.h"

namespace orrin::flightgear {

struct PropertyValue {
    std::string_view property;
    double value;
};

// The KAP140's locks and mode numbers for the mode tokens as they stand.
std::vector<PropertyValue> kap140_mode_properties(const host::TokenStore& tokens);

}  // namespace orrin::flightgear
