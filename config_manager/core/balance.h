// Weight and balance of one loading: every weight with its position and
// moment, the total against the maximum gross weight, and the centre of
// gravity in percent of the mean aerodynamic chord against its limits.
//
// The maximum gross weight is the load manager's fixed maximum take-off
// weight, the one limit the window's total is held against as well. The
// aircraft file must still give its own figure, as it must give the empty
// weight: a file without them is no description of this aircraft, and its
// loading is not judged. Where the file's figure differs from the limit, the
// figure is named and not used.
//
// The CG is "not available" (with the reason) rather than guessed whenever
// the aircraft file does not give it or its numbers make no sense.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "balance_inputs.h"

namespace trimset {

struct LoadRow {
    std::string name;
    // Nothing where the aircraft file does not give it (its empty weight).
    std::optional<double> weight_lbs;
    // Both nothing while the CG is not available.
    std::optional<double> position_ft;
    std::optional<double> moment_lbs_ft;
};

enum class CgVerdict { NotAvailable, WithinLimits, ForwardOfLimit, AftOfLimit };

struct Balance {
    // The five stations, the empty weight, then one row per fuel tank (one
    // row "Fuel" while the CG is not available).
    std::vector<LoadRow> rows;
    // The aircraft file's empty weight and maximum gross weight were both
    // read; only then are the total and the verdicts known.
    bool weights_read = false;
    // Why they were not (the first key missing or unreadable); empty when
    // they were.
    std::string weights_reason;
    double total_lbs = 0.0;
    double empty_weight_lbs = 0.0;
    double max_gross_weight_lbs = kMaxTakeoffWeightLbs;
    // At most the maximum gross weight.
    bool within_weight = true;
    // Where the aircraft file's max_gross_weight differs from the limit: what
    // it says, and that it is not used; empty otherwise.
    std::string limit_note;

    // The limits in percent of the MAC, as far as they could be read.
    std::optional<double> cg_forward_limit_percent;
    std::optional<double> cg_aft_limit_percent;

    CgVerdict cg_verdict = CgVerdict::NotAvailable;
    std::optional<double> cg_position_ft;
    std::optional<double> cg_percent_mac;
    // Why the CG is not available; empty when it is.
    std::string unavailable_reason;

    bool cg_available() const { return cg_verdict != CgVerdict::NotAvailable; }
    // Outside a limit that is known: the weight's, or the CG's.
    bool outside_limits() const {
        return (weights_read && !within_weight) || cg_verdict == CgVerdict::ForwardOfLimit ||
               cg_verdict == CgVerdict::AftOfLimit;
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
