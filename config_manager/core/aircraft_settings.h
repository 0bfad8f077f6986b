// Reading the aircraft's settings at start, writing them on Save and Reset.
//
// Readers take what they find and keep their defaults for anything missing.
// Writers prepare the new content of their files among the command's pending
// writes, go on after a failure and report every file they could not write,
// so that the confirmation is shown only when everything was saved. Save
// replaces each file once, after all four: stopped at any point, a file is
// either the old or the new one.
//
// A folder whose Aircraft.cfg cannot be read is not taken for an aircraft's
// folder: Save and Reset write nothing in it, so that a program started in
// the wrong folder never plants files that would later be copied over a real
// aircraft. With Aircraft.cfg in place, missing files, sections and keys are
// created.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aircraft_files.h"
#include "load_manager.h"
#include "pending_writes.h"

namespace trimset {

// The three variant choices (all false at program start).
struct OptionFlags {
    bool HighResVC = false;
    bool SpinnableDynamics = false;
    bool WheelPants = false;
};

// What the start-up routine and the commands work on.
struct TrimsetSettings {
    LoadManager loads;
    OptionFlags options;
};

void ReadStationLoads(const AircraftFolder& folder, LoadManager& loads);
void ReadPanelOptions(const AircraftFolder& folder, OptionFlags& options, LoadManager& loads);
void ReadFlightDynamics(const AircraftFolder& folder, OptionFlags& options);
void ReadModelVariant(const AircraftFolder& folder, OptionFlags& options);

// The start-up: empty and fuel weights, then the four readers in order.
void ReadAllSettings(const AircraftFolder& folder, TrimsetSettings& settings);

void WritePanelVariant(const AircraftFolder& folder, const TrimsetSettings& settings,
                       PendingWrites& files);
void WriteStationLoads(const AircraftFolder& folder, const LoadManager& loads,
                       PendingWrites& files);
void WriteFlightDynamics(const AircraftFolder& folder, const OptionFlags& options,
                         PendingWrites& files);
void WriteModelVariant(const AircraftFolder& folder, const OptionFlags& options,
                       PendingWrites& files);

// Why the folder is not taken for an aircraft's folder (its Aircraft.cfg
// cannot be read), or nothing.
std::optional<FileFailure> NotAnAircraftFolder(const AircraftFolder& folder);

// The four writers in order, then every file replaced once; nothing at all
// when the folder is not an aircraft's.
SaveOutcome SaveSettings(const AircraftFolder& folder, const TrimsetSettings& settings);

// Pounds, stable dynamics, no wheel pants, high-resolution gauges and the
// weights 180, 180, 0, 0, 0; then the load manager's refresh and the writers.
SaveOutcome ResetToDefaults(const AircraftFolder& folder, TrimsetSettings& settings);

// The message shown after Save or Reset: the confirmation, or the files that
// failed and why; then a line naming the copies of hand-edited files kept.
// Files are named inside the aircraft folder.
inline constexpr std::string_view kSavedMessage = "Configuration Manager Options have been saved.";
inline constexpr std::string_view kSaveCaption = "Tune-o-Rama";
std::string SaveResultMessage(const SaveOutcome& outcome, const AircraftFolder& folder);

}  // namespace trimset
