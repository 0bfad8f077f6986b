// The load manager: five station weights held in pounds whatever unit is
// shown, the fixed empty and fuel weights, the total and its over-weight
// warning, and the edit that a weight box runs when the pilot's entry in it
// is finished.
//
// The class is the section's whole state, texts included, so that the window
// only copies the texts onto its controls. While the pilot types, a box keeps
// exactly what was typed ("", "-", "12." are all steps towards a number); the
// entry is read, rounded, converted and clamped only once it is finished
// (Enter, focus leaving the box, Save, Reset, the unit check box, closing).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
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
    float limit_lbs;  // entry limit, always in pounds
};

inline constexpr std::array<StationInfo, kStationCount> kStations = {{
    {300.0f},  // pilot
    {300.0f},  // passenger 1
    {300.0f},  // passenger 2
    {300.0f},  // passenger 3
    {75.0f},   // baggage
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
    // total and the warning. Never changes a stored weight; an entry still
    // open ends unread (finish it first to keep it).
    void RefreshLoadManager();

    // The pilot typed into a weight box: the box now holds `text` as it is,
    // and its entry is open. The total follows at once what the entry would
    // give if it were finished now.
    void TypeText(Station station, std::string_view text);

    // The entry of a box is finished: its text is read as a whole number
    // (halves to even), converted from kilograms where they are shown,
    // clamped to the station's limits and stored; the section is redrawn. An
    // entry whose text is unchanged, or that is no whole number, leaves the
    // stored weight exactly as it was, and the box shows it again.
    void FinishEntry(Station station);
    // Every open entry finished at once.
    void FinishAllEntries();
    bool entry_open(Station station) const { return entry_open_[Index(station)]; }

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
    // What a finished entry of `text` stores, or nothing for a text that is
    // no whole number.
    std::optional<float> EnteredWeightLbs(Station station, std::string_view text) const;
    // The text the box shows once its open entry (if any) is finished.
    std::string SettledBoxText(Station station) const;
    std::string WholeShownText(float weight_lbs) const;
    // Closes an open entry and stores what it gives, without redrawing.
    void StoreEntry(std::size_t index);
    void UpdateTotal();

    std::array<std::string, kStationCount> box_text_;
    // The entry being typed in each box, and the text the box held before it.
    std::array<bool, kStationCount> entry_open_{};
    std::array<std::string, kStationCount> text_before_entry_;
    std::string unit_text_ = "lbs";
    std::string empty_weight_text_;
    std::string fuel_weight_text_;
    std::string total_weight_text_;
    float total_weight_lbs_ = 0.0f;
    bool loads_ready_ = false;
};

}  // namespace trimset
