/*
 * Turns the aircraft file's text into the numbers the centre of gravity is worked out from. The
 * folder overload reads the file and hands its bytes to the text overload, which sends its keys
 * through one KeyReader bound to the result's unavailable_reason. A failed key does not stop the
 * reading: the rest are still read, and the first reason recorded stays, so the order of the reads
 * decides which one is reported.
 */
#include "balance_inputs.h"

#include <charconv>
#include <cmath>

#include "number_text.h"
#include "profile_file.h"
#include "split_fields.h"

namespace trimset {
namespace {

// A field read as a finite number in double precision ("-0.35", " 2450 ",
// "1e2"); anything else, NaN and infinities included, reads as nothing.
std::optional<double> ReadNumber(std::string_view text) {
    text = TrimBlanks(text);
    // std::from_chars takes no leading plus, so one is dropped here: "+12" reads as 12. "+-5"
    // keeps its plus and is therefore refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a tail, such as "12abc"; from_chars itself accepts "inf" and
    // "nan", hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The comma-separated fields of a key's value, a trailing "// comment" left out.
std::optional<std::vector<std::string>> ValueFields(std::string_view text, std::string_view section,
                                                    std::string_view key) {
    const std::optional<std::string> value = FindProfileValue(text, section, key);
    if (!value) return std::nullopt;
    std::string_view bare = *value;
    // With no "//" find gives npos and the whole value is kept.
    bare = bare.substr(0, bare.find("//"));
    return SplitFields(bare);
}

// Reads the keys one by one and remembers the first that failed.
class KeyReader {
   public:
    // Keeps a view and a reference, so both the text and the reason string must outlive the
    // reader.
    explicit KeyReader(std::string_view text, std::string& reason) : text_(text), reason_(reason) {}

    // Field `field` (from 0) of the key's value as a number.
    std::optional<double> Number(std::string_view section, std::string_view key,
                                 std::size_t field = 0) {
        const auto fields = ValueFields(text_, section, key);
        if (!fields)
            return Fail("[" + std::string(section) + "] " + std::string(key) + " is missing from " +
                        std::string(aircraft_path::kAircraftCfg));
        // A field past the end of the list and one that is no number end in the same message,
        // which counts from 1: field 3 is reported as "field 4".
        if (field < fields->size()) {
            if (const auto number = ReadNumber((*fields)[field])) return number;
        }
        return Fail("[" + std::string(section) + "] " + std::string(key) +
                    " has no number in field " + std::to_string(field + 1));
    }

    // On failure the target keeps the value it had, so a default 0.0 looks like a 0 read from the
    // file; only the recorded reason tells them apart.
    void Store(double& target, std::string_view section, std::string_view key,
               std::size_t field = 0) {
        if (const auto number = Number(section, key, field)) target = *number;
    }

    // Returns nothing in the form Number() returns, so that a failure is recorded and answered in
    // one statement.
    std::optional<double> Fail(std::string why) {
        if (reason_.empty()) reason_ = std::move(why);
        return std::nullopt;
    }

    std::string_view text() const { return text_; }

   private:
    std::string_view text_;
    std::string& reason_;
};

// The reference datum must be the model's reference point: the wing's apex is
// given from that point and the weights from the datum, and how the two
// frames relate otherwise is not settled.
void CheckReferenceDatum(KeyReader& keys) {
    using namespace balance_key;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const auto offset_ft = keys.Number(kWeightSection, kReferenceDatum, axis);
        // Number() has already recorded why.
        if (!offset_ft) return;
        if (*offset_ft != 0.0) {
            keys.Fail(std::string(kReferenceDatum) +
                      " is not 0, 0, 0: the weights and the wing are measured from different "
                      "points");
            return;
        }
    }
}

// Field 0 is the position and field 3 the usable gallons: "-8, 1, 2, 25" gives -8 ft and 25 gal.
void ReadFuelTanks(KeyReader& keys, std::vector<FuelTank>& tanks) {
    using namespace balance_key;
    constexpr std::size_t kLongitudinalField = 0;
    constexpr std::size_t kUsableField = 3;
    for (const std::string_view name : kFuelTanks) {
        // Looked up directly because a tank the aircraft lacks is no error, while Number() would
        // record it as a missing key.
        if (!FindProfileValue(keys.text(), kFuelSection, name)) continue;
        FuelTank tank{std::string(name), 0.0, 0.0};
        keys.Store(tank.position_ft, kFuelSection, name, kLongitudinalField);
        keys.Store(tank.usable_gal, kFuelSection, name, kUsableField);
        // A tank with an unreadable field is still added, with 0 in that field and the reason
        // recorded.
        tanks.push_back(std::move(tank));
    }
    if (tanks.empty()) keys.Fail("[fuel] names no fuel tank");
}

}  // namespace

BalanceInputs ReadBalanceInputs(std::string_view aircraft_cfg_text) {
    using namespace balance_key;
    BalanceInputs inputs;
    KeyReader keys(aircraft_cfg_text, inputs.unavailable_reason);

    // Comes first so that a datum problem is reported ahead of any other.
    CheckReferenceDatum(keys);
    inputs.empty_weight_lbs = keys.Number(kWeightSection, kEmptyWeight);
    keys.Store(inputs.empty_weight_position_ft, kWeightSection, kEmptyWeightCg);
    inputs.cg_forward_limit_mac = keys.Number(kWeightSection, kCgForwardLimit);
    inputs.cg_aft_limit_mac = keys.Number(kWeightSection, kCgAftLimit);
    inputs.max_gross_weight_lbs = keys.Number(kWeightSection, kMaxGrossWeight);
    // A station's value holds its position in the second field.
    constexpr std::size_t kStationPositionField = 1;
    for (std::size_t station = 0; station < kStationCount; ++station) {
        const ProfileKey& key = StationLoadKey(station);
        keys.Store(inputs.station_position_ft[station], key.section, key.key,
                   kStationPositionField);
    }
    ReadFuelTanks(keys, inputs.fuel_tanks);
    keys.Store(inputs.wing.area_sqft, kGeometrySection, kWingArea);
    keys.Store(inputs.wing.span_ft, kGeometrySection, kWingSpan);
    keys.Store(inputs.wing.root_chord_ft, kGeometrySection, kWingRootChord);
    keys.Store(inputs.wing.leading_edge_sweep_deg, kGeometrySection, kWingSweep);
    keys.Store(inputs.wing.apex_position_ft, kGeometrySection, kWingApex);
    return inputs;
}

BalanceRead ReadBalanceInputs(const AircraftFolder& folder) {
    const std::filesystem::path file = folder / aircraft_path::kAircraftCfg;
    FileBytes bytes = ReadWholeFile(file);
    if (bytes.failure) {
        // The failure moves into the result, so the text below must take its reason from there and
        // no longer from bytes.
        BalanceRead read{{}, std::move(bytes.failure)};
        read.inputs.unavailable_reason =
            folder.Shown(file) + " could not be read: " + read.failure->reason;
        return read;
    }
    return {ReadBalanceInputs(bytes.bytes), std::nullopt};
}

}  // namespace trimset
