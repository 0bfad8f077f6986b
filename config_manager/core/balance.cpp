/*
 * Works out one loading in two stages. WorkOutBalance first settles the total and the weight
 * verdict, which need no positions, and then has AddMoments build the rows and the CG. The helpers
 * report trouble by returning a reason as text, with nothing meaning success. When a reason comes
 * back, the half-built rows are replaced by plain ones without positions, and the weight result
 * stands.
 */
#include "balance.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "number_text.h"

namespace trimset {
namespace {

// The reason the CG cannot be worked out from these inputs, or nothing.
std::optional<std::string> NumbersGiveNoCg(const BalanceInputs& inputs) {
    // The checks run in a fixed order and the first that fails names the reason. They are written
    // as !(a > b) rather than a <= b so that a NaN fails them too.
    if (!inputs.empty_weight_lbs || !inputs.max_gross_weight_lbs)
        return "the empty or maximum gross weight is missing";
    if (!(*inputs.empty_weight_lbs > 0.0)) return "empty_weight is not positive";
    if (!(*inputs.empty_weight_lbs < kMaxTakeoffWeightLbs))
        return "empty_weight is not below the maximum gross weight of " +
               WholeNumberText(kMaxTakeoffWeightLbs) + " lbs";
    if (!inputs.cg_forward_limit_mac || !inputs.cg_aft_limit_mac)
        return "the CG limits are missing";
    // The file gives the limits as fractions of the chord: 0.25 becomes 25 percent. The difference
    // must be finite as well, which turns away infinite limits.
    const double forward = *inputs.cg_forward_limit_mac * 100.0;
    const double aft = *inputs.cg_aft_limit_mac * 100.0;
    if (!(forward < aft) || !std::isfinite(aft - forward))
        return "CG_forward_limit is not forward of CG_aft_limit";
    double usable_gal = 0.0;
    for (const FuelTank& tank : inputs.fuel_tanks) {
        if (!(tank.usable_gal >= 0.0))
            return "the " + tank.name + " tank's usable fuel is negative";
        usable_gal += tank.usable_gal;
    }
    // AddMoments divides by this sum, so a zero must stop here. Single empty tanks are allowed as
    // long as another holds fuel.
    if (!(usable_gal > 0.0) || !std::isfinite(usable_gal))
        return std::string("the fuel tanks hold no usable fuel");
    return std::nullopt;
}

// The moment keeps the position's sign: 100 lbs at -4.2 ft give -420 lbs ft.
void AddRow(Balance& balance, std::string name, double weight_lbs, double position_ft) {
    balance.rows.push_back({std::move(name), weight_lbs, position_ft, weight_lbs * position_ft});
}

// The rows with positions and the CG, or the reason there is none.
std::optional<std::string> AddMoments(Balance& balance, const BalanceInputs& inputs,
                                      const std::array<float, kStationCount>& station_weight_lbs,
                                      double fuel_weight_lbs) {
    // A reason found while the inputs were read goes first. The CG fields and the verdict are set
    // only after the last check, so a failure leaves them unset; rows may already have been added,
    // and the caller clears them.
    if (!inputs.unavailable_reason.empty()) return inputs.unavailable_reason;
    if (const auto reason = NumbersGiveNoCg(inputs)) return reason;
    const ChordOrReason mac = WorkOutMeanAerodynamicChord(inputs.wing);
    if (!mac.chord) return mac.reason;

    for (std::size_t i = 0; i < kStationCount; ++i)
        AddRow(balance, std::string(kStationNames[i]), station_weight_lbs[i],
               inputs.station_position_ft[i]);
    AddRow(balance, "Empty weight", balance.empty_weight_lbs, inputs.empty_weight_position_ft);
    double usable_gal = 0.0;
    for (const FuelTank& tank : inputs.fuel_tanks) usable_gal += tank.usable_gal;
    // Each tank gets the share of the fuel weight that its usable gallons have in the sum: 300 lbs
    // over tanks of 30 and 20 gallons become 180 and 120.
    for (const FuelTank& tank : inputs.fuel_tanks)
        AddRow(balance, "Fuel, " + tank.name, fuel_weight_lbs * (tank.usable_gal / usable_gal),
               tank.position_ft);

    double moment_lbs_ft = 0.0;
    for (const LoadRow& row : balance.rows) moment_lbs_ft += *row.moment_lbs_ft;
    // The empty weight is known to be positive by now, so only negative loads or a NaN can end
    // here; the division below relies on it.
    if (!(balance.total_lbs > 0.0)) return std::string("the total weight is not positive");
    const double cg_ft = moment_lbs_ft / balance.total_lbs;
    // Positions grow forward and percent grows aft, hence leading edge minus CG. With the leading
    // edge at -1 ft, the CG at -2.25 ft and a chord of 5 ft, this gives 100 * 1.25 / 5 = 25
    // percent.
    const double cg_percent =
        100.0 * (mac.chord->leading_edge_position_ft - cg_ft) / mac.chord->length_ft;
    if (!std::isfinite(cg_ft) || !std::isfinite(cg_percent))
        return std::string("the weights and positions give no finite centre of gravity");

    balance.cg_position_ft = cg_ft;
    balance.cg_percent_mac = cg_percent;
    // A CG exactly on a limit falls through to WithinLimits.
    if (cg_percent < *inputs.cg_forward_limit_mac * 100.0) {
        balance.cg_verdict = CgVerdict::ForwardOfLimit;
    } else if (cg_percent > *inputs.cg_aft_limit_mac * 100.0) {
        balance.cg_verdict = CgVerdict::AftOfLimit;
    } else {
        balance.cg_verdict = CgVerdict::WithinLimits;
    }
    return std::nullopt;
}

// Nothing stays nothing, and a value that is not finite in percent becomes nothing too.
std::optional<double> Percent(std::optional<double> fraction) {
    if (!fraction || !std::isfinite(*fraction * 100.0)) return std::nullopt;
    return *fraction * 100.0;
}

// Why the aircraft file's weights cannot be used, or nothing.
std::optional<std::string> WeightsNotRead(const BalanceInputs& inputs) {
    if (inputs.empty_weight_lbs && inputs.max_gross_weight_lbs) return std::nullopt;
    // When both are missing, empty_weight is the one named.
    const std::string_view key = inputs.empty_weight_lbs ? balance_key::kMaxGrossWeight
                                                         : balance_key::kEmptyWeight;
    return "[" + std::string(balance_key::kWeightSection) + "] " + std::string(key) +
           " cannot be read from " + std::string(aircraft_path::kAircraftCfg);
}

// A number read from the file as it was written there: "2550", "2550.5".
std::string AsWritten(double value) {
    // to_chars writes the shortest text that reads back as the same number, at most 24 characters
    // for a double, and adds no terminator, so the string ends at result.ptr.
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

// What the aircraft file's own maximum gross weight says where it differs
// from the limit.
std::string LimitNote(const BalanceInputs& inputs) {
    // A missing figure gets no note here, since WeightsNotRead already reports it.
    if (!inputs.max_gross_weight_lbs || *inputs.max_gross_weight_lbs == kMaxTakeoffWeightLbs)
        return {};
    return std::string(aircraft_path::kAircraftCfg) + " gives max_gross_weight " +
           AsWritten(*inputs.max_gross_weight_lbs) +
           " lbs, which is not used: the limit is the load manager's " +
           WholeNumberText(kMaxTakeoffWeightLbs) + " lbs";
}

}  // namespace

Balance WorkOutBalance(const BalanceInputs& inputs,
                       const std::array<float, kStationCount>& station_weight_lbs,
                       double fuel_weight_lbs) {
    // The empty weight and the total must be set before AddMoments, which uses both. When the
    // weights were not read, the empty weight counts as 0 and the total holds the loads alone, so
    // callers must look at weights_read first.
    Balance balance;
    if (auto reason = WeightsNotRead(inputs)) {
        balance.weights_reason = std::move(*reason);
    } else {
        balance.weights_read = true;
        balance.empty_weight_lbs = *inputs.empty_weight_lbs;
    }
    balance.limit_note = LimitNote(inputs);
    balance.total_lbs = balance.empty_weight_lbs + fuel_weight_lbs;
    for (const float weight_lbs : station_weight_lbs) balance.total_lbs += weight_lbs;
    // A total equal to the limit is still within it.
    balance.within_weight = balance.total_lbs <= balance.max_gross_weight_lbs;
    balance.cg_forward_limit_percent = Percent(inputs.cg_forward_limit_mac);
    balance.cg_aft_limit_percent = Percent(inputs.cg_aft_limit_mac);

    if (auto reason = AddMoments(balance, inputs, station_weight_lbs, fuel_weight_lbs)) {
        balance.unavailable_reason = std::move(*reason);
        // Drops the rows AddMoments may have left. The fuel becomes a single row, because without
        // a CG it is not spread over the tanks.
        balance.rows.clear();
        for (std::size_t i = 0; i < kStationCount; ++i)
            balance.rows.push_back({std::string(kStationNames[i]), station_weight_lbs[i], {}, {}});
        balance.rows.push_back(
            {"Empty weight",
             balance.weights_read ? std::optional<double>(balance.empty_weight_lbs) : std::nullopt,
             {},
             {}});
        balance.rows.push_back({"Fuel", fuel_weight_lbs, {}, {}});
    }
    return balance;
}

}  // namespace trimset
