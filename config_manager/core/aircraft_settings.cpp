/*
 * Moves the settings between the aircraft's files and TrimsetSettings, with the profile key table
 * naming the file, section and key for both directions. At start ReadAllSettings fills in the
 * weights and then the options. Save and Reset meet in SaveSettings, which runs the writers over
 * one PendingWrites and commits at the end. The writers depend on their order, since the panel
 * file is first replaced by a variant and then receives keys from two of them. Failures and kept
 * copies gather in a SaveOutcome, which SaveResultMessage turns into text.
 */
#include "aircraft_settings.h"

#include <algorithm>

#include "number_text.h"
#include "profile_file.h"
#include "split_fields.h"

namespace trimset {
namespace {

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string ReadKey(const AircraftFolder& folder, ProfileKeyId id) {
    const ProfileKey& key = Key(id);
    return ReadIniString(key.section, key.key, folder.FileOf(key));
}

int ReadKeyInt(const AircraftFolder& folder, ProfileKeyId id) {
    const ProfileKey& key = Key(id);
    return ReadIniInt(key.section, key.key, folder.FileOf(key));
}

const char* Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// Only the first field of a station line is the weight: "170, 0, -1.5, -1, Pilot" gives 170. An
// empty line or an unreadable number leaves that station's weight as it was.
void ReadStationLoads(const AircraftFolder& folder, LoadManager& loads) {
    for (std::size_t station = 0; station < kStationCount; ++station) {
        const ProfileKey& key = StationLoadKey(station);
        const std::string line(TrimBlanks(ReadIniString(key.section, key.key, folder.FileOf(key))));
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.empty()) continue;
        if (const auto weight = ReadSingle(fields.front()))
            loads.station_weight_lbs[station] = *weight;
    }
}

// The resolution is recognised by finding the mark anywhere in the value, so "1024,1024" counts as
// high resolution. Any UseKilograms value other than 1 means pounds. The refresh comes last, once
// the unit is set.
void ReadPanelOptions(const AircraftFolder& folder, OptionFlags& options, LoadManager& loads) {
    const std::string pixel_size(TrimBlanks(ReadKey(folder, ProfileKeyId::VcPixelSize)));
    options.HighResVC = pixel_size.find(kHighResPixelMark) != std::string::npos;
    loads.use_pounds = ReadKeyInt(folder, ProfileKeyId::UseKilograms) != 1;
    loads.RefreshLoadManager();
}

void ReadFlightDynamics(const AircraftFolder& folder, OptionFlags& options) {
    options.SpinnableDynamics = ReadKeyInt(folder, ProfileKeyId::UseSpinnable) == 1;
}

// Both sides are put in upper case, so "u4_dorvan_580_WP" still means wheel pants; any other
// value, an empty one included, means none.
void ReadModelVariant(const AircraftFolder& folder, OptionFlags& options) {
    const std::string model(TrimBlanks(Upper(ReadKey(folder, ProfileKeyId::ModelNormal))));
    options.WheelPants = model == Upper(kModelWithPants);
}

// Station weights are read before the panel options because ReadPanelOptions ends with the only
// refresh of this sequence. The empty and fuel weights are fixed starting values, not read from
// the folder.
void ReadAllSettings(const AircraftFolder& folder, TrimsetSettings& settings) {
    settings.loads.empty_weight_lbs = kStartEmptyWeightLbs;
    settings.loads.fuel_weight_lbs = kStartFuelWeightLbs;
    ReadStationLoads(folder, settings.loads);
    ReadPanelOptions(folder, settings.options, settings.loads);
    ReadFlightDynamics(folder, settings.options);
    ReadModelVariant(folder, settings.options);
}

// The variant must go in before the key, since it replaces the panel file's content and would drop
// a key written earlier. pixel_size has no write of its own: it comes with the chosen variant.
void WritePanelVariant(const AircraftFolder& folder, const TrimsetSettings& settings,
                       PendingWrites& files) {
    files.CopyVariant(
        folder, kPanelVariants,
        settings.options.HighResVC ? aircraft_path::kPanelHighRes : aircraft_path::kPanelLowRes);
    files.WriteKey(folder, Key(ProfileKeyId::UseKilograms), Flag(!settings.loads.use_pounds));
}

void WriteStationLoads(const AircraftFolder& folder, const LoadManager& loads,
                       PendingWrites& files) {
    for (std::size_t station = 0; station < kStationCount; ++station) {
        const ProfileKey& key = StationLoadKey(station);
        // Writes the whole line anew: 180 for station 0 becomes "180, 0, -1.5, -1, Pilot".
        // Position and name come from the key table, whatever the file held.
        files.WriteKey(
            folder, key,
            WholeNumberText(loads.station_weight_lbs[station]) + std::string(key.written_tail));
    }
}

// The setting written is the one that holds: when the chosen flight-dynamics
// file cannot be put in place, the older file stays active, and so does the
// setting that went with it (read from the panel file on disk, which the
// command has not replaced yet).
void WriteFlightDynamics(const AircraftFolder& folder, const OptionFlags& options,
                         PendingWrites& files) {
    // Has to be called after WritePanelVariant, because UseSpinnable lies in the panel file that
    // the variant replaces.
    const std::string spinnable_before = ReadKey(folder, ProfileKeyId::UseSpinnable);
    const bool in_place = files.CopyVariant(
        folder, kAirVariants,
        options.SpinnableDynamics ? aircraft_path::kSpinnableAir : aircraft_path::kStableAir);
    if (in_place) {
        files.WriteKey(folder, Key(ProfileKeyId::UseSpinnable), Flag(options.SpinnableDynamics));
    } else if (!spinnable_before.empty()) {
        files.WriteKey(folder, Key(ProfileKeyId::UseSpinnable), spinnable_before);
    }
}

void WriteModelVariant(const AircraftFolder& folder, const OptionFlags& options,
                       PendingWrites& files) {
    files.WriteKey(folder, Key(ProfileKeyId::ModelNormal),
                   std::string(options.WheelPants ? kModelWithPants : kModelWithoutPants));
}

// The content is read only to learn whether it can be read, and is then dropped. The added words
// complete the reason as SaveResultMessage shows it.
std::optional<FileFailure> NotAnAircraftFolder(const AircraftFolder& folder) {
    FileBytes aircraft = ReadWholeFile(folder / aircraft_path::kAircraftCfg);
    if (!aircraft.failure) return std::nullopt;
    aircraft.failure->reason += ", so this folder is not taken for an aircraft's folder and "
                                "nothing was written in it";
    return aircraft.failure;
}

SaveOutcome SaveSettings(const AircraftFolder& folder, const TrimsetSettings& settings) {
    SaveOutcome outcome;
    // Leaves before any write is prepared; the refusal is reported like any other file failure.
    if (auto refusal = NotAnAircraftFolder(folder)) {
        outcome.failures.push_back(std::move(*refusal));
        return outcome;
    }
    // Tied to outcome, which is what the caller gets back, so outcome has to be declared first.
    PendingWrites files(outcome);
    WritePanelVariant(folder, settings, files);
    WriteStationLoads(folder, settings.loads, files);
    WriteFlightDynamics(folder, settings.options, files);
    WriteModelVariant(folder, settings.options, files);
    files.Commit();
    return outcome;
}

// The caller's settings change even when saving fails, so they can then differ from the files.
// Empty and fuel weights are left alone.
SaveOutcome ResetToDefaults(const AircraftFolder& folder, TrimsetSettings& settings) {
    settings.loads.station_weight_lbs = {180.0f, 180.0f, 0.0f, 0.0f, 0.0f};
    settings.loads.use_pounds = true;
    settings.options =
        OptionFlags{.HighResVC = true, .SpinnableDynamics = false, .WheelPants = false};
    settings.loads.RefreshLoadManager();
    return SaveSettings(folder, settings);
}

std::string SaveResultMessage(const SaveOutcome& outcome, const AircraftFolder& folder) {
    std::string message(kSavedMessage);
    if (!outcome.failures.empty()) {
        message =
            "Configuration Manager Options were not all saved. These files could not be written:";
        std::vector<std::string> listed;
        for (const FileFailure& failure : outcome.failures) {
            std::string entry = folder.Shown(failure.path) + "\n" + failure.reason;
            // Path and reason are compared together: a file that fails several times for one
            // reason is listed once, while a second reason gets its own entry.
            if (std::find(listed.begin(), listed.end(), entry) != listed.end()) continue;
            message += "\n\n" + entry;
            listed.push_back(std::move(entry));
        }
    }
    if (!outcome.kept.empty()) {
        // One line break sets this sentence under the confirmation; after a list of failures it
        // takes a blank line, as between the entries.
        message += outcome.failures.empty() ? "\n" : "\n\n";
        message += "Your own edits were kept in ";
        for (std::size_t i = 0; i < outcome.kept.size(); ++i) {
            // Joins the names as "a", "a and b" or "a, b and c".
            if (i > 0) message += i + 1 == outcome.kept.size() ? " and " : ", ";
            message += folder.Shown(outcome.kept[i]);
        }
        message += ".";
    }
    return message;
}

}  // namespace trimset
