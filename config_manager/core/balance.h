// Weight and balance of one loading: every weight with its position and
// moment, the total against the maximum gross weight, and the centre of
// gravity in percent of the mean aerodynamic chord against its limits.
//
// The CG is "not available" (with the reason) rather than guessed whenever
// the aircraft file does not give it or its numbers make no sense; the
// weights and the weight verdict are there in every case.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "balance_inputs.h"

namespace trimset {

struct LoadRow {
    std::string name;
    double weight_lbs = 0.0;
    // Both nothing while the CG is not available.
    std::optional<double> position_ft;
    std::optional<double> moment_lbs_ft;
};

enum class CgVerdict { NotAvailable, WithinLimits, ForwardOfLimit, AftOfLimit };

struct Balance {
    // The five stations, the empty weight, then one row per fuel tank (one
    // row "Fuel" while the CG is not available).
    std::vector<LoadRow> rows;
    double total_lbs = 0.0;
    // The aircraft file's, or where it gives none the load manager's fixed
    // empty weight and maximum take-off weight, so that the weights can still
    // be added up and judged.
    double empty_weight_lbs = 0.0;
    double max_gross_weight_lbs = 0.0;
    bool weights_from_file = false;
    // At most the maximum gross weight.
    bool within_weight = true;

    // The limits in percent of the MAC, as far as they could be read.
    std::optional<double> cg_forward_limit_percent;
    std::optional<double> cg_aft_limit_percent;

    CgVerdict cg_verdict = CgVerdict::NotAvailable;
    std::optional<double> cg_position_ft;
    std::optional<double> cg_percent_mac;
    // Why the CG is not available; empty when it is.
    std::string unavailable_reason;

    bool cg_available() const { return cg_verdict != CgVerdict::NotAvailable; }
    // Inside both limits: the weight's always, the CG's when it is known.
    bool within_limits() const {
        return within_weight &&
               (cg_verdict == CgVerdict::NotAvailable || cg_verdict == CgVerdict::WithinLimits);
    }
};

// The station names in the order of the stations.
inline constexpr std::array<std::string_view, kStationCount> kStationNames = {
    "Pilot", "Passenger 1", "Passenger 2", "Passenger 3", "Baggage"};

// The loading of the stored station weights and the fuel weight (pounds),
// the fuel spread over the tanks by their usable gallons. The CG lies inside
// its limits when forward limit <= CG <= aft limit.
Balance WorkOutBalance(const BalanceInputs& inputs,
                       const std::array<float, kStationCount>& station_weight_lbs,
                       double fuel_weight_lbs);

}  // namespace trimset
