// What the centre of gravity is worked out from, as the aircraft file gives
// it: the empty weight and where it acts, the CG limits, the maximum gross
// weight, where each station sits, the fuel tanks and the wing. Positions are
// in feet, positive forward; the weights' positions are taken from the
// reference datum.
//
// Nothing here is ever written back: the file is read, never changed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "aircraft_files.h"
#include "file_replace.h"
#include "load_manager.h"
#include "wing_chord.h"

namespace trimset {

struct FuelTank {
    std::string name;  // the tank's key: "LeftMain"
    double position_ft = 0.0;
    double usable_gal = 0.0;
};

struct BalanceInputs {
    // Nothing where the key is missing or unreadable.
    std::optional<double> empty_weight_lbs;
    std::optional<double> max_gross_weight_lbs;
    // Fractions of the MAC; nothing when the key is missing or unreadable.
    std::optional<double> cg_forward_limit_mac;
    std::optional<double> cg_aft_limit_mac;

    double empty_weight_position_ft = 0.0;
    std::array<double, kStationCount> station_position_ft{};
    std::vector<FuelTank> fuel_tanks;
    WingGeometry wing;

    // Why the file does not give the CG (the first key missing or unreadable,
    // or a reference datum away from the model's reference point); empty when
    // every key was read.
    std::string unavailable_reason;
};

// Reads the keys from the aircraft file's text.
BalanceInputs ReadBalanceInputs(std::string_view aircraft_cfg_text);

// Reads the aircraft file of the folder; a file that cannot be read (a
// missing one included) is reported, with inputs that give no CG.
struct BalanceRead {
    BalanceInputs inputs;
    std::optional<FileFailure> failure;
};
BalanceRead ReadBalanceInputs(const AircraftFolder& folder);

}  // namespace trimset
