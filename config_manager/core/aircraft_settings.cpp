#include "aircraft_settings.h"

#include <algorithm>
#include <deque>

#include "number_text.h"
#include "parser.h"
#include "profile_file.h"

namespace trimset {
namespace {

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

// The files of one command, edited in memory and each replaced once at the
// end: a command stopped at any point leaves every file either as it was or
// as it is meant to be, never with only some of its keys written.
class PendingWrites {
   public:
    explicit PendingWrites(WriteFailures& failures) : failures_(failures) {}

    // Answers whether the variant is now in place (once the files are
    // committed).
    bool CopyVariant(const AircraftFolder& folder, std::string_view source,
                     std::string_view target) {
        const FileBytes variant = ReadWholeFile(folder / source);
        if (variant.failure) {
            failures_.push_back({folder / target, "not replaced by " +
                                                      folder.Shown(folder / source) + ": " +
                                                      variant.failure->reason});
            return false;
        }
        File& file = Entry(folder / target);
        file = {file.path, variant.bytes, true, false};
        return true;
    }

    void WriteKey(const AircraftFolder& folder, const ProfileKey& key, const std::string& value) {
        File& file = Entry(folder.FileOf(key));
        if (!file.loaded) {
            const FileBytes current = ReadWholeFile(file.path);
            file.loaded = true;
            file.failed = current.failure && !current.missing;
            if (file.failed) failures_.push_back(*current.failure);
            file.text = current.bytes;
        }
        if (file.failed) return;
        ProfileEdit edit = WriteProfileValue(file.text, key.section, key.key, value);
        if (edit.refused) {
            failures_.push_back({file.path, *edit.refused});
            return;
        }
        file.text = std::move(edit.text);
    }

    void Commit() {
        for (const File& file : files_) {
            if (!file.loaded || file.failed) continue;
            if (auto failure = ReplaceFile(file.path, file.text))
                failures_.push_back(std::move(*failure));
        }
    }

   private:
    struct File {
        std::filesystem::path path;
        std::string text;
        bool loaded = false;
        bool failed = false;
    };

    File& Entry(const std::filesystem::path& path) {
        for (File& file : files_) {
            if (file.path == path) return file;
        }
        return files_.emplace_back(File{path, {}, false, false});
    }

    WriteFailures& failures_;
    std::deque<File> files_;  // in the order they were first touched
};

const char* Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

void ReadStationLoads(const AircraftFolder& folder, LoadManager& loads) {
    for (std::size_t station = 0; station < kStationCount; ++station) {
        const ProfileKey& key = StationLoadKey(station);
        const std::string line(TrimBlanks(ReadIniString(key.section, key.key, folder.FileOf(key))));
        if (line.empty()) continue;
        Parser parser;
        parser.SetText(line);
        if (parser.NumberOfFields() < 1) continue;
        if (const auto weight = ReadSingle(parser.Field(1)))
            loads.station_weight_lbs[station] = *weight;
    }
}

void ReadPanelOptions(const AircraftFolder& folder, OptionFlags& options, LoadManager& loads) {
    const std::string pixel_size(TrimBlanks(ReadKey(folder, ProfileKeyId::VcPixelSize)));
    options.HighResVC = pixel_size.find(kHighResPixelMark) != std::string::npos;
    loads.use_pounds = ReadKeyInt(folder, ProfileKeyId::UseKilograms) != 1;
    loads.RefreshLoadManager();
}

void ReadFlightDynamics(const AircraftFolder& folder, OptionFlags& options) {
    options.SpinnableDynamics = ReadKeyInt(folder, ProfileKeyId::UseSpinnable) == 1;
}

void ReadModelVariant(const AircraftFolder& folder, OptionFlags& options) {
    const std::string model(TrimBlanks(Upper(ReadKey(folder, ProfileKeyId::ModelNormal))));
    options.WheelPants = model == Upper(kModelWithPants);
}

void ReadAllSettings(const AircraftFolder& folder, TrimsetSettings& settings) {
    settings.loads.empty_weight_lbs = kStartEmptyWeightLbs;
    settings.loads.fuel_weight_lbs = kStartFuelWeightLbs;
    ReadStationLoads(folder, settings.loads);
    ReadPanelOptions(folder, settings.options, settings.loads);
    ReadFlightDynamics(folder, settings.options);
    ReadModelVariant(folder, settings.options);
}

namespace {

void StagePanelVariant(const AircraftFolder& folder, const TrimsetSettings& settings,
                       PendingWrites& files) {
    files.CopyVariant(
        folder,
        settings.options.HighResVC ? aircraft_path::kPanelHighRes : aircraft_path::kPanelLowRes,
        aircraft_path::kPanelCfg);
    files.WriteKey(folder, Key(ProfileKeyId::UseKilograms), Flag(!settings.loads.use_pounds));
}

void StageStationLoads(const AircraftFolder& folder, const LoadManager& loads,
                       PendingWrites& files) {
    for (std::size_t station = 0; station < kStationCount; ++station) {
        const ProfileKey& key = StationLoadKey(station);
        files.WriteKey(
            folder, key,
            WholeNumberText(loads.station_weight_lbs[station]) + std::string(key.written_tail));
    }
}

// The setting written is the one that holds: when the chosen flight-dynamics
// file cannot be put in place, the older file stays active, and so does the
// setting that went with it (read before the panel file was replaced).
void StageFlightDynamics(const AircraftFolder& folder, const OptionFlags& options,
                         const std::string& spinnable_before, PendingWrites& files) {
    const bool in_place = files.CopyVariant(
        folder,
        options.SpinnableDynamics ? aircraft_path::kSpinnableAir : aircraft_path::kStableAir,
        aircraft_path::kActiveAir);
    if (in_place) {
        files.WriteKey(folder, Key(ProfileKeyId::UseSpinnable), Flag(options.SpinnableDynamics));
    } else if (!spinnable_before.empty()) {
        files.WriteKey(folder, Key(ProfileKeyId::UseSpinnable), spinnable_before);
    }
}

void StageModelVariant(const AircraftFolder& folder, const OptionFlags& options,
                       PendingWrites& files) {
    files.WriteKey(folder, Key(ProfileKeyId::ModelNormal),
                   std::string(options.WheelPants ? kModelWithPants : kModelWithoutPants));
}

}  // namespace

void WritePanelVariant(const AircraftFolder& folder, const TrimsetSettings& settings,
                       WriteFailures& failures) {
    PendingWrites files(failures);
    StagePanelVariant(folder, settings, files);
    files.Commit();
}

void WriteStationLoads(const AircraftFolder& folder, const LoadManager& loads,
                       WriteFailures& failures) {
    PendingWrites files(failures);
    StageStationLoads(folder, loads, files);
    files.Commit();
}

void WriteFlightDynamics(const AircraftFolder& folder, const OptionFlags& options,
                         WriteFailures& failures) {
    PendingWrites files(failures);
    StageFlightDynamics(folder, options, ReadKey(folder, ProfileKeyId::UseSpinnable), files);
    files.Commit();
}

void WriteModelVariant(const AircraftFolder& folder, const OptionFlags& options,
                       WriteFailures& failures) {
    PendingWrites files(failures);
    StageModelVariant(folder, options, files);
    files.Commit();
}

WriteFailures SaveSettings(const AircraftFolder& folder, const TrimsetSettings& settings) {
    WriteFailures failures;
    const std::string spinnable_before = ReadKey(folder, ProfileKeyId::UseSpinnable);
    PendingWrites files(failures);
    StagePanelVariant(folder, settings, files);
    StageStationLoads(folder, settings.loads, files);
    StageFlightDynamics(folder, settings.options, spinnable_before, files);
    StageModelVariant(folder, settings.options, files);
    files.Commit();
    return failures;
}

WriteFailures ResetToDefaults(const AircraftFolder& folder, TrimsetSettings& settings) {
    settings.loads.station_weight_lbs = {180.0f, 180.0f, 0.0f, 0.0f, 0.0f};
    settings.loads.use_pounds = true;
    settings.options =
        OptionFlags{.HighResVC = true, .SpinnableDynamics = false, .WheelPants = false};
    settings.loads.RefreshLoadManager();
    return SaveSettings(folder, settings);
}

std::string SaveResultMessage(const WriteFailures& failures, const AircraftFolder& folder) {
    if (failures.empty()) return std::string(kSavedMessage);
    std::string message =
        "Configuration Manager Options were not all saved. These files could not be written:";
    std::vector<std::string> listed;
    for (const FileFailure& failure : failures) {
        std::string entry = folder.Shown(failure.path) + "\n" + failure.reason;
        if (std::find(listed.begin(), listed.end(), entry) != listed.end()) continue;
        message += "\n\n" + entry;
        listed.push_back(std::move(entry));
    }
    return message;
}

}  // namespace trimset
