#include "aircraft_settings.h"

#include <algorithm>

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

void WriteKey(const AircraftFolder& folder, const ProfileKey& key, const std::string& value,
              WriteFailures& failures) {
    if (auto failure = WriteIniString(key.section, key.key, value, folder.FileOf(key))) {
        failures.push_back(std::move(*failure));
    }
}

void CopyVariant(const AircraftFolder& folder, std::string_view source, std::string_view target,
                 WriteFailures& failures) {
    if (auto failure = CopyFileOver(folder / source, folder / target)) {
        failures.push_back({folder / target, "not replaced by " + (folder / source).string() +
                                                 ": " + failure->reason});
    }
}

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

void WritePanelVariant(const AircraftFolder& folder, const TrimsetSettings& settings,
                       WriteFailures& failures) {
    CopyVariant(
        folder,
        settings.options.HighResVC ? aircraft_path::kPanelHighRes : aircraft_path::kPanelLowRes,
        aircraft_path::kPanelCfg, failures);
    WriteKey(folder, Key(ProfileKeyId::UseKilograms), Flag(!settings.loads.use_pounds), failures);
}

void WriteStationLoads(const AircraftFolder& folder, const LoadManager& loads,
                       WriteFailures& failures) {
    // All five lines are in Aircraft.cfg: it is read once, edited line by
    // line and replaced once, so Save waits for the disk once, not five times.
    // A failure is reported for each line it kept from being written.
    const std::filesystem::path file = folder.FileOf(StationLoadKey(0));
    const FileBytes current = ReadWholeFile(file);
    if (current.failure && !current.missing) {
        for (std::size_t station = 0; station < kStationCount; ++station)
            failures.push_back(*current.failure);
        return;
    }
    std::string text = current.bytes;
    std::size_t edited = 0;
    for (std::size_t station = 0; station < kStationCount; ++station) {
        const ProfileKey& key = StationLoadKey(station);
        ProfileEdit edit = WriteProfileValue(
            text, key.section, key.key,
            WholeNumberText(loads.station_weight_lbs[station]) + std::string(key.written_tail));
        if (edit.refused) {
            failures.push_back(FileFailure{file, *edit.refused});
            continue;
        }
        text = std::move(edit.text);
        ++edited;
    }
    if (edited == 0) return;
    if (auto failure = ReplaceFile(file, text))
        for (std::size_t i = 0; i < edited; ++i) failures.push_back(*failure);
}

void WriteFlightDynamics(const AircraftFolder& folder, const OptionFlags& options,
                         WriteFailures& failures) {
    CopyVariant(
        folder,
        options.SpinnableDynamics ? aircraft_path::kSpinnableAir : aircraft_path::kStableAir,
        aircraft_path::kActiveAir, failures);
    WriteKey(folder, Key(ProfileKeyId::UseSpinnable), Flag(options.SpinnableDynamics), failures);
}

void WriteModelVariant(const AircraftFolder& folder, const OptionFlags& options,
                       WriteFailures& failures) {
    WriteKey(folder, Key(ProfileKeyId::ModelNormal),
             std::string(options.WheelPants ? kModelWithPants : kModelWithoutPants), failures);
}

WriteFailures SaveSettings(const AircraftFolder& folder, const TrimsetSettings& settings) {
    WriteFailures failures;
    WritePanelVariant(folder, settings, failures);
    WriteStationLoads(folder, settings.loads, failures);
    WriteFlightDynamics(folder, settings.options, failures);
    WriteModelVariant(folder, settings.options, failures);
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

std::string SaveResultMessage(const WriteFailures& failures) {
    if (failures.empty()) return std::string(kSavedMessage);
    std::string message =
        "Configuration Manager Options were not all saved. These files could not be written:";
    std::vector<std::string> listed;
    for (const FileFailure& failure : failures) {
        std::string entry = failure.path.string() + "\n" + failure.reason;
        if (std::find(listed.begin(), listed.end(), entry) != listed.end()) continue;
        message += "\n\n" + entry;
        listed.push_back(std::move(entry));
    }
    return message;
}

}  // namespace trimset
