/*
 * Passes the pilot's actions to the load manager in settings_, then renews what the window reads
 * back. The shared step is AfterLoadsChanged, which builds cg_ from balance_inputs_ and the
 * current weights and settles the flash state. ReadAircraft fills those inputs, so it belongs
 * before the actions. Save and Reset finish open entries, write through the aircraft files and
 * then read the balance again, because the description would otherwise rest on the inputs from
 * before the write.
 */
#include "trimset_form.h"

#include <array>

namespace trimset {

TrimsetForm::TrimsetForm(AircraftFolder folder) : folder_(std::move(folder)) {}

void TrimsetForm::ReadAircraft() {
    ReadAllSettings(folder_, settings_);
    ReadBalance();
    AfterLoadsChanged();
}

void TrimsetForm::ReadBalance() {
    const BalanceRead read = ReadBalanceInputs(folder_);
    balance_inputs_ = read.inputs;
    // Cleared before the early return, so a problem found by an earlier read disappears once
    // Aircraft.cfg can be read again.
    folder_problem_.clear();
    if (!read.failure) return;
    std::error_code error;
    // The overload with an error code reports a failure there instead of throwing; the message
    // then shows the root as it was given.
    std::filesystem::path shown = std::filesystem::absolute(folder_.root(), error);
    if (error) shown = folder_.root();
    const std::u8string folder_text = shown.make_preferred().u8string();
    folder_problem_ = "Not an aircraft folder: Aircraft.cfg could not be read in " +
                      std::string(folder_text.begin(), folder_text.end()) + " (" +
                      read.failure->reason +
                      "). Save and Reset write nothing here: start Trimset in the aircraft's "
                      "own folder.";
}

void TrimsetForm::MarkShown() { settings_.loads.set_loads_ready(true); }

void TrimsetForm::BoxTextChanged(Station station, std::string_view text) {
    // Typing into one box ends the entry of any other box.
    for (std::size_t i = 0; i < kStationCount; ++i) {
        if (static_cast<Station>(i) != station)
            settings_.loads.FinishEntry(static_cast<Station>(i));
    }
    settings_.loads.TypeText(station, text);
    AfterLoadsChanged();
}

void TrimsetForm::EntryFinished(Station station) {
    settings_.loads.FinishEntry(station);
    AfterLoadsChanged();
}

void TrimsetForm::UnitCheckBoxClicked(bool kilograms_ticked) {
    // The open entry is read in the unit it was typed in.
    settings_.loads.FinishAllEntries();
    settings_.loads.use_pounds = !kilograms_ticked;
    settings_.loads.RefreshLoadManager();
    AfterLoadsChanged();
}

namespace {

// What each option button sets, in the order of FormOption.
struct OptionEffect {
    bool OptionFlags::*flag;
    bool value;
};
constexpr std::array<OptionEffect, 6> kOptionEffects = {{
    {&OptionFlags::HighResVC, true},
    {&OptionFlags::HighResVC, false},
    {&OptionFlags::SpinnableDynamics, false},
    {&OptionFlags::SpinnableDynamics, true},
    {&OptionFlags::WheelPants, false},
    {&OptionFlags::WheelPants, true},
}};

// The enum's value is the index into the table: AirSpin is 3, which selects SpinnableDynamics =
// true. Reordering either side alone would set the wrong flag.
const OptionEffect& EffectOf(FormOption option) {
    return kOptionEffects[static_cast<std::size_t>(option)];
}

}  // namespace

void TrimsetForm::OptionPicked(FormOption option) {
    settings_.loads.FinishAllEntries();
    AfterLoadsChanged();
    const OptionEffect& effect = EffectOf(option);
    settings_.options.*effect.flag = effect.value;
}

// The picked button is not stored; it follows from the flag. The two options of a pair share a
// flag with opposite values, so exactly one of them is selected.
bool TrimsetForm::option_selected(FormOption option) const {
    const OptionEffect& effect = EffectOf(option);
    return settings_.options.*effect.flag == effect.value;
}

namespace {

FormMessage SaveMessage(const SaveOutcome& outcome, const AircraftFolder& folder) {
    return {SaveResultMessage(outcome, folder), std::string(kSaveCaption),
            outcome.failures.empty() ? FormMessage::Kind::Information
                                     : FormMessage::Kind::Warning};
}

}  // namespace

FormMessage TrimsetForm::Save() {
    settings_.loads.FinishAllEntries();
    AfterLoadsChanged();
    const SaveOutcome outcome = SaveSettings(folder_, settings_);
    // The station lines now hold the positions Save wrote.
    ReadBalance();
    AfterLoadsChanged();
    return SaveMessage(outcome, folder_);
}

FormMessage TrimsetForm::Reset() {
    settings_.loads.FinishAllEntries();
    const SaveOutcome outcome = ResetToDefaults(folder_, settings_);
    ReadBalance();
    AfterLoadsChanged();
    return SaveMessage(outcome, folder_);
}

CommandAnswer TrimsetForm::Run(ButtonCommand command) {
    switch (command) {
        case ButtonCommand::Save:
            return {Save(), false, false};
        case ButtonCommand::Reset:
            // The default beep sounds once the message has been closed.
            return {Reset(), true, false};
        case ButtonCommand::Exit:
        case ButtonCommand::Close:
            break;
    }
    Exit();
    return {std::nullopt, false, true};
}

void TrimsetForm::Exit() {
    settings_.loads.FinishAllEntries();
    AfterLoadsChanged();
}

void TrimsetForm::FlashTick() {
    // A tick within the limits is ignored, so the texts cannot be left hidden after the loading
    // has come back inside.
    if (flash_timer_running()) flash_shown_ = !flash_shown_;
}

void TrimsetForm::AfterLoadsChanged() {
    const LoadManager& loads = settings_.loads;
    // The balance is worked out from the weights in pounds whatever unit is shown; use_pounds goes
    // to the description alone.
    cg_ =
        DescribeCg(WorkOutBalance(balance_inputs_, loads.station_weight_lbs, loads.fuel_weight_lbs),
                   loads.use_pounds);
    // Within the limits everything stands still, shown; going outside starts
    // the cycle with everything shown, and further changes outside keep its
    // beat.
    if (!flash_timer_running()) flash_shown_ = true;
}

std::optional<FormMessage> MissingPicturesMessage(
    const AircraftFolder& folder, const std::vector<std::filesystem::path>& missing) {
    if (missing.empty()) return std::nullopt;
    std::string text = "These pictures could not be loaded, so the window is shown without them:\n";
    // The heading ends in a line feed and each name starts with one, which puts an empty line
    // before the first picture.
    for (const std::filesystem::path& picture : missing) text += "\n" + folder.Shown(picture);
    return FormMessage{std::move(text), "Trimset", FormMessage::Kind::Warning};
}

}  // namespace trimset
