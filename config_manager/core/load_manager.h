// The load manager: five station weights held in pounds whatever unit is
// shown, the fixed empty and fuel weights, the total and its over-weight
// warning, and the edit that a weight box runs when its text changes.
//
// The class is the section's whole state, texts included, so that the window
// only copies the texts onto its controls. A box edit that rewrites its own
// box raises the box's change once more, nested, exactly as a text box does
// when its text is set to something new.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace trimset {

inline constexpr double kPoundsPerKilogram = 2.2046;
inline constexpr float kMaxTakeoffWeightLbs = 2450.0f;
inline constexpr float kStartEmptyWeightLbs = 1650.0f;
inline constexpr float kStartFuelWeightLbs = 336.0f;

enum class Station : std::size_t { Pilot, Pax1, Pax2, Pax3, Baggage };
inline constexpr std::size_t kStationCount = 5;

struct StationInfo {
    std::string_view box_name;   // the weight box of the window
    std::string_view unit_name;  // its unit label
    float limit_lbs;             // entry limit, always in pounds
};

inline constexpr std::array<StationInfo, kStationCount> kStations = {{
    {"txt_Pilot", "lbl_Weight1", 300.0f},
    {"txt_Pax1", "lbl_Weight2", 300.0f},
    {"txt_Pax2", "lbl_Weight3", 300.0f},
    {"txt_Pax3", "lbl_Weight4", 300.0f},
    {"txt_Baggage", "lbl_Weight5", 75.0f},
}};

// Pounds to kilograms and back, worked in double precision, kept as singles.
float ToKilograms(float weight_lbs);
float ToPounds(float weight_kg);

class LoadManager {
   public:
    // Stored weights in pounds (0 until the aircraft file is read).
    std::array<float, kStationCount> station_weight_lbs{};
    float empty_weight_lbs = 0.0f;
    float fuel_weight_lbs = 0.0f;
    bool use_pounds = true;

    // Redraws every text from the stored weights and the unit, recomputes the
    // total and the warning. Never changes a stored weight.
    void RefreshLoadManager();

    // The user changed the text of a weight box: the box now holds `text`,
    // and, when that is a change, the box edit runs.
    void BoxTextChanged(Station station, std::string_view text);

    // Box edits are served only from the end of the first refresh on.
    bool loads_ready() const { return loads_ready_; }
    void set_loads_ready(bool ready) { loads_ready_ = ready; }

    float& weight_lbs(Station station) { return station_weight_lbs[Index(station)]; }
    float weight_lbs(Station station) const { return station_weight_lbs[Index(station)]; }

    // What the section shows.
    const std::string& box_text(Station station) const { return box_text_[Index(station)]; }
    const std::string& unit_text() const { return unit_text_; }
    const std::string& empty_weight_text() const { return empty_weight_text_; }
    const std::string& fuel_weight_text() const { return fuel_weight_text_; }
    const std::string& total_weight_text() const { return total_weight_text_; }
    float total_weight_lbs() const { return total_weight_lbs_; }
    bool over_max_takeoff_weight() const { return total_weight_lbs_ > kMaxTakeoffWeightLbs; }

   private:
    static std::size_t Index(Station station) { return static_cast<std::size_t>(station); }
    void SetBoxText(Station station, std::string text);
    void RunBoxEdit(Station station);
    float SumOfBoxes() const;

    std::array<std::string, kStationCount> box_text_;
    std::string unit_text_ = "lbs";
    std::string empty_weight_text_;
    std::string fuel_weight_text_;
    std::string total_weight_text_;
    float total_weight_lbs_ = 0.0f;
    bool loads_ready_ = false;
    // Working value of the box edit, shared by the five boxes: a nested edit
    // leaves in it the value that the outer edit then stores.
    float edit_weight_ = 0.0f;
};

}  // namespace trimset
