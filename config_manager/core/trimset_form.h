// What the main window does, without the window: one call per thing the pilot
// does (types into a weight box, finishes an entry, ticks the unit box, picks
// an option, presses Save, Reset or Exit, or the flash timer ticks), and what
// the window must show afterwards. A window holds no logic of its own: it
// forwards each action here and then copies the texts and states onto its
// controls, and shows the message an action returns.
//
// An entry in a weight box ends with Enter, with the focus leaving the box, or
// with any other action here (Save, Reset, the unit box, an option, Exit):
// each of those finishes the open entry before it does its own work.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft_files.h"
#include "aircraft_settings.h"
#include "cg_description.h"
#include "load_manager.h"

namespace trimset {

// The six option buttons, in pairs of one frame each.
enum class FormOption { VcHigh, VcLow, AirNoSpin, AirSpin, ModelNoPants, ModelPants };

// What an image button runs when clicked.
enum class ButtonCommand { Save, Reset, Exit, Close };

// What a label of the window shows: its own fixed text, the unit of the
// weight boxes, the empty, fuel or total weight, the over-weight message, the
// centre of gravity's line and its warning, or why the folder is not taken
// for an aircraft's.
enum class LabelShows {
    FixedText,
    Unit,
    EmptyWeight,
    FuelWeight,
    TotalWeight,
    OverWeightMessage,
    CgLine,
    CgWarning,
    FolderProblem
};

// A message box to show: its text, its caption and whether it reports a
// failure (warning icon) or a success (information icon).
struct FormMessage {
    enum class Kind { Information, Warning };
    std::string text;
    std::string caption;
    Kind kind = Kind::Information;
};

// What the window does once a command has run, in this order: shows the
// message, if there is one; beeps the system's default beep; ends the program.
struct CommandAnswer {
    std::optional<FormMessage> message;
    bool beep = false;
    bool end_program = false;
};

class TrimsetForm {
   public:
    explicit TrimsetForm(AircraftFolder folder);

    // The start-up: empty and fuel weights, then every reader of the aircraft
    // files. Box edits are served once the window is shown (MarkShown).
    void ReadAircraft();
    void MarkShown();

    // The pilot's actions.
    void BoxTextChanged(Station station, std::string_view text);
    void EntryFinished(Station station);
    void UnitCheckBoxClicked(bool kilograms_ticked);
    void OptionPicked(FormOption option);
    // An image button's command.
    CommandAnswer Run(ButtonCommand command);
    // Save and Reset write the files and answer the message to show.
    FormMessage Save();
    FormMessage Reset();
    // Exit and closing the window: the entry is finished, nothing is written.
    void Exit();
    // One tick of the 200 ms flash timer: the total and the over-weight
    // message are hidden and shown together.
    void FlashTick();

    // What the window shows.
    const std::string& box_text(Station station) const { return loads().box_text(station); }
    const std::string& unit_text() const { return loads().unit_text(); }
    const std::string& empty_weight_text() const { return loads().empty_weight_text(); }
    const std::string& fuel_weight_text() const { return loads().fuel_weight_text(); }
    const std::string& total_weight_text() const { return loads().total_weight_text(); }
    // The total is red while over the maximum take-off weight, green else.
    bool total_over_limit() const { return loads().over_max_takeoff_weight(); }
    // The flash timer runs only while the total is over the limit or the
    // centre of gravity outside its limits.
    bool flash_timer_running() const { return total_over_limit() || cg_.outside_limits; }
    bool total_visible() const { return !total_over_limit() || flash_shown_; }
    bool warning_visible() const { return total_over_limit() && flash_shown_; }
    // The centre of gravity's line, warning and envelope, worked out again
    // after every finished entry, unit switch, option, Save and Reset. Outside
    // its limits the line and its warning blink together, on the total's beat.
    const CgDescription& cg() const { return cg_; }
    bool cg_line_visible() const { return !cg_.outside_limits || flash_shown_; }
    bool cg_warning_visible() const { return cg_.outside_limits && flash_shown_; }
    // Which folder and why, when its Aircraft.cfg could not be read (Save and
    // Reset then write nothing there); empty for an aircraft's folder.
    const std::string& folder_problem() const { return folder_problem_; }
    bool kilograms_ticked() const { return !loads().use_pounds; }
    bool option_selected(FormOption option) const;

    const TrimsetSettings& settings() const { return settings_; }
    const LoadManager& loads() const { return settings_.loads; }
    const AircraftFolder& folder() const { return folder_; }

   private:
    // Reads what the aircraft file gives for the centre of gravity, and
    // whether the folder is an aircraft's at all.
    void ReadBalance();
    void AfterLoadsChanged();

    AircraftFolder folder_;
    TrimsetSettings settings_;
    // What the aircraft file gives for the centre of gravity (read, never
    // written), and the description of the current loading.
    BalanceInputs balance_inputs_;
    CgDescription cg_;
    std::string folder_problem_;
    // Whether the total and the message are shown in the flash cycle.
    bool flash_shown_ = true;
};

// The message that names the window's pictures that could not be loaded
// (paths inside the aircraft folder), or nothing when every picture loaded.
std::optional<FormMessage> MissingPicturesMessage(
    const AircraftFolder& folder, const std::vector<std::filesystem::path>& missing);

}  // namespace trimset
