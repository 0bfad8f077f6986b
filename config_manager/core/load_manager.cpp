#include "load_manager.h"

#include <limits>

#include "number_text.h"

namespace trimset {

namespace {

// A double kept in single precision; beyond the single range it becomes an
// infinity instead of an undefined conversion.
float ToSingle(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace

float ToKilograms(float weight_lbs) { return ToSingle(static_cast<double>(weight_lbs) / kPoundsPerKilogram); }

float ToPounds(float weight_kg) { return ToSingle(static_cast<double>(weight_kg) * kPoundsPerKilogram); }

void LoadManager::RefreshLoadManager() {
    loads_ready_ = false;
    unit_text_ = use_pounds ? "lbs" : "kgs";
    for (std::size_t i = 0; i < kStationCount; ++i) {
        box_text_[i] = WholeShownText(station_weight_lbs[i]);
        entry_open_[i] = false;
    }
    if (use_pounds) {
        empty_weight_text_ = "1650 lbs";
        fuel_weight_text_ = "336 lbs";
    } else {
        empty_weight_text_ = WholeNumberText(ToKilograms(empty_weight_lbs)) + " kgs";
        fuel_weight_text_ = WholeNumberText(ToKilograms(fuel_weight_lbs)) + " kgs";
    }
    UpdateTotal();
    loads_ready_ = true;
}

void LoadManager::TypeText(Station station, std::string_view text) {
    const std::size_t i = Index(station);
    if (loads_ready_ && !entry_open_[i]) {
        entry_open_[i] = true;
        text_before_entry_[i] = box_text_[i];
    }
    box_text_[i] = std::string(text);
    if (loads_ready_) UpdateTotal();
}

void LoadManager::FinishEntry(Station station) {
    const std::size_t i = Index(station);
    if (!loads_ready_ || !entry_open_[i]) return;
    StoreEntry(i);
    RefreshLoadManager();
}

void LoadManager::FinishAllEntries() {
    if (!loads_ready_) return;
    bool any_open = false;
    for (std::size_t i = 0; i < kStationCount; ++i) {
        if (!entry_open_[i]) continue;
        any_open = true;
        StoreEntry(i);
    }
    if (any_open) RefreshLoadManager();
}

void LoadManager::StoreEntry(std::size_t index) {
    entry_open_[index] = false;
    if (box_text_[index] == text_before_entry_[index]) return;
    if (const auto entered = EnteredWeightLbs(static_cast<Station>(index), box_text_[index]))
        station_weight_lbs[index] = *entered;
}

std::optional<float> LoadManager::EnteredWeightLbs(Station station, std::string_view text) const {
    // The box takes the clamped value as its new text; in kilograms that text
    // (the limit has decimals there: 136.0791 for 300 lbs) is read once more
    // as an entry, until the box holds whole kilograms. The weight stored is
    // the one of that last reading: 150 kg leaves 136 and 299.8256 lbs.
    const float limit_lbs = kStations[Index(station)].limit_lbs;
    std::string entry(text);
    std::optional<float> weight_lbs;
    constexpr int kMostReadings = 4;  // whole kilograms are reached by the third
    for (int reading = 0; reading < kMostReadings; ++reading) {
        const auto whole = ReadWholeNumber(entry);
        if (!whole) break;
        float weight = static_cast<float>(*whole);
        if (!use_pounds) weight = ToPounds(weight);
        if (weight < 0.0f) {
            weight = 0.0f;
        } else if (weight > limit_lbs) {
            weight = limit_lbs;
        }
        weight_lbs = weight;
        std::string written = use_pounds ? NumberText(weight) : NumberText(ToKilograms(weight));
        if (written == entry) break;
        entry = std::move(written);
    }
    return weight_lbs;
}

std::string LoadManager::WholeShownText(float weight_lbs) const {
    return WholeNumberText(use_pounds ? weight_lbs : ToKilograms(weight_lbs));
}

std::string LoadManager::SettledBoxText(Station station) const {
    const std::size_t i = Index(station);
    if (!entry_open_[i]) return box_text_[i];
    if (box_text_[i] == text_before_entry_[i]) return text_before_entry_[i];
    return WholeShownText(EnteredWeightLbs(station, box_text_[i]).value_or(station_weight_lbs[i]));
}

void LoadManager::UpdateTotal() {
    // The boxes are added as they show (whole kilograms in kilogram mode),
    // in the order pilot, passengers, baggage.
    float shown_sum = 0.0f;
    for (std::size_t i = 0; i < kStationCount; ++i)
        shown_sum += ReadSingle(SettledBoxText(static_cast<Station>(i))).value_or(0.0f);
    if (use_pounds) {
        total_weight_lbs_ = empty_weight_lbs + fuel_weight_lbs + shown_sum;
        total_weight_text_ = WholeNumberText(total_weight_lbs_) + " lbs";
    } else {
        total_weight_lbs_ = empty_weight_lbs + fuel_weight_lbs + ToPounds(shown_sum);
        total_weight_text_ = WholeNumberText(ToKilograms(total_weight_lbs_)) + " kgs";
    }
}

}  // namespace trimset
