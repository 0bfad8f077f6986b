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
    const std::string unit = use_pounds ? "lbs" : "kgs";
    unit_text_ = unit;
    for (std::size_t i = 0; i < kStationCount; ++i) {
        const float shown = use_pounds ? station_weight_lbs[i] : ToKilograms(station_weight_lbs[i]);
        SetBoxText(static_cast<Station>(i), WholeNumberText(shown));
    }
    if (use_pounds) {
        empty_weight_text_ = "1650 lbs";
        fuel_weight_text_ = "336 lbs";
        total_weight_lbs_ = empty_weight_lbs + fuel_weight_lbs + SumOfBoxes();
        total_weight_text_ = WholeNumberText(total_weight_lbs_) + " lbs";
    } else {
        empty_weight_text_ = WholeNumberText(ToKilograms(empty_weight_lbs)) + " kgs";
        fuel_weight_text_ = WholeNumberText(ToKilograms(fuel_weight_lbs)) + " kgs";
        // The kilogram total is built from the whole kilograms the boxes show.
        total_weight_lbs_ = empty_weight_lbs + fuel_weight_lbs + ToPounds(SumOfBoxes());
        total_weight_text_ = WholeNumberText(ToKilograms(total_weight_lbs_)) + " kgs";
    }
    loads_ready_ = true;
}

void LoadManager::BoxTextChanged(Station station, std::string_view text) {
    SetBoxText(station, std::string(text));
}

void LoadManager::SetBoxText(Station station, std::string text) {
    std::string& current = box_text_[Index(station)];
    if (current == text) return;
    current = std::move(text);
    RunBoxEdit(station);
}

void LoadManager::RunBoxEdit(Station station) {
    if (!loads_ready_) return;
    const std::size_t i = Index(station);
    if (const auto typed = ReadWholeNumber(box_text_[i])) {
        edit_weight_ = static_cast<float>(*typed);
        if (!use_pounds) edit_weight_ = ToPounds(edit_weight_);
    } else {
        // A text that is no whole number falls back to this station's own weight.
        edit_weight_ = station_weight_lbs[i];
    }
    const float limit_lbs = kStations[i].limit_lbs;
    if (edit_weight_ < 0.0f) {
        edit_weight_ = 0.0f;
    } else if (edit_weight_ > limit_lbs) {
        edit_weight_ = limit_lbs;
    }
    SetBoxText(station,
               use_pounds ? NumberText(edit_weight_) : NumberText(ToKilograms(edit_weight_)));
    station_weight_lbs[i] = edit_weight_;
    RefreshLoadManager();
}

float LoadManager::SumOfBoxes() const {
    float sum = 0.0f;
    for (const std::string& text : box_text_) sum += ReadSingle(text).value_or(0.0f);
    return sum;
}

}  // namespace trimset
