// Save stopped at every step of its writes: killed outright in a child
// process, or failed there as a full disk or a refused folder would fail it.
// Afterwards every file of the aircraft is either the old one or the new one,
// byte for byte, and a failure names its file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "aircraft_settings.h"
#include "temp_folder.h"

namespace trimset {
namespace {

namespace fs = std::filesystem;

// The files Save replaces.
const char* const kSavedFiles[] = {"Aircraft.cfg", "Panel/Panel.cfg", "U4_Dorvan_580.air",
                                   "Model/Model.cfg"};

const std::string kPanelHigh = "[Vcockpit01]\r\npixel_size=1024,1024\r\n";
const std::string kPanelLow = "[Vcockpit01]\r\npixel_size=512,512\r\n";

void FillAircraft(const test::TempFolder& folder) {
    // Longer than a stdio buffer, so that a kill after the write but before
    // the flush leaves a part of it on disk.
    folder.Write("Aircraft.cfg", "[fltsim.0]\r\ntitle=Q580T Fennick\r\n" + std::string(20000, ';') +
                                     "\r\n[WEIGHT_AND_BALANCE]\r\nstation_load.0=170, 0, -1.5, "
                                     "-1, Pilot\r\n");
    folder.Write("Panel/PanelOptions/panel_hi_res.cfg", kPanelHigh);
    folder.Write("Panel/PanelOptions/panel_low_res.cfg", kPanelLow);
    folder.Write("Panel/PanelOptions/U4_Dorvan_580_0.air", std::string("stable\0\1", 8));
    folder.Write("Panel/PanelOptions/U4_Dorvan_580_1.air", std::string("spin\0\2", 6));
    folder.Write("U4_Dorvan_580.air", std::string("stable\0\1", 8));
    folder.Write("Panel/Panel.cfg", kPanelHigh + "[ConfigurationManager]\r\nUseKilograms=0\r\n");
    folder.Write("Model/Model.cfg", "[models]\r\nnormal=U4_Dorvan_580\r\n");
}

// Every setting changed, so that every saved file changes.
TrimsetSettings ChangedSettings(const AircraftFolder& aircraft) {
    TrimsetSettings settings;
    ReadAllSettings(aircraft, settings);
    settings.options = {.HighResVC = false, .SpinnableDynamics = true, .WheelPants = true};
    settings.loads.use_pounds = false;
    settings.loads.weight_lbs(Station::Pilot) = 200;
    return settings;
}

std::map<std::string, std::string> Snapshot(const test::TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), folder.path()).generic_string();
        files[relative] = folder.Read(relative);
    }
    return files;
}

// The file-step hooks: count the steps, and kill the process or fail the
// step when the count reaches `stop_at_step`.
int steps_seen = 0;
int stop_at_step = 0;
int injected_error = 0;

int KillAtStep(FileStep, const fs::path&) {
    if (steps_seen++ == stop_at_step) std::raise(SIGKILL);
    return 0;
}

int CountStep(FileStep, const fs::path&) {
    ++steps_seen;
    return 0;
}

int FailAtStep(FileStep, const fs::path&) {
    return steps_seen++ == stop_at_step ? injected_error : 0;
}

class HookGuard {
   public:
    explicit HookGuard(FileStepHook hook) { SetFileStepHook(hook); }
    ~HookGuard() { SetFileStepHook(nullptr); }
};

// The state before and after a complete Save.
struct SaveStates {
    std::map<std::string, std::string> old_files, new_files;
    int steps = 0;  // file steps of the whole save
};

SaveStates CompleteSave() {
    test::TempFolder folder;
    FillAircraft(folder);
    SaveStates states{Snapshot(folder), {}};
    const AircraftFolder aircraft(folder.path());
    const TrimsetSettings settings = ChangedSettings(aircraft);
    steps_seen = 0;
    SetFileStepHook(CountStep);
    EXPECT_TRUE(SaveSettings(aircraft, settings).empty());
    SetFileStepHook(nullptr);
    states.steps = steps_seen;
    // Four steps for each of the four files, each replaced once.
    EXPECT_EQ(states.steps, 4 * 4);
    states.new_files = Snapshot(folder);
    for (const char* file : kSavedFiles)
        EXPECT_NE(states.old_files[file], states.new_files[file]) << file << " is not changed";
    return states;
}

// Each saved file is whole, old or new; `must_be_old` must not have changed.
void ExpectOldOrNew(const test::TempFolder& folder, const SaveStates& states,
                    const std::string& must_be_old = {}) {
    for (const char* file : kSavedFiles) {
        ASSERT_TRUE(folder.Exists(file)) << file << " is gone";
        const std::string bytes = folder.Read(file);
        if (file == must_be_old) {
            EXPECT_EQ(bytes, states.old_files.at(file)) << file;
        } else {
            EXPECT_TRUE(bytes == states.old_files.at(file) || bytes == states.new_files.at(file))
                << file << " is neither the old nor the new file (" << bytes.size() << " bytes)";
        }
    }
}

TEST(SaveSafetyTest, KilledAtEveryStepEachFileIsTheOldOrTheNewOne) {
    const SaveStates states = CompleteSave();
    int kills = 0;
    for (stop_at_step = 0;; ++stop_at_step) {
        test::TempFolder folder;
        FillAircraft(folder);
        const AircraftFolder aircraft(folder.path());
        const TrimsetSettings settings = ChangedSettings(aircraft);
        const pid_t child = fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            steps_seen = 0;
            SetFileStepHook(KillAtStep);
            _exit(SaveSettings(aircraft, settings).empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        SCOPED_TRACE("killed before step " + std::to_string(stop_at_step));
        ExpectOldOrNew(folder, states);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the save ran to its end but failed";
            for (const char* file : kSavedFiles)
                EXPECT_EQ(folder.Read(file), states.new_files.at(file)) << file;
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++kills;
    }
    EXPECT_EQ(kills, states.steps);
}

TEST(SaveSafetyTest, AWriteFailingAtAnyStepNamesItsFileAndLosesNothing) {
    const SaveStates states = CompleteSave();
    const HookGuard guard(FailAtStep);
    for (const int error : {ENOSPC, EACCES, EROFS, EIO}) {
        injected_error = error;
        for (stop_at_step = 0; stop_at_step < states.steps; ++stop_at_step) {
            SCOPED_TRACE(std::string(std::strerror(error)) + " at step " +
                         std::to_string(stop_at_step));
            test::TempFolder folder;
            FillAircraft(folder);
            const AircraftFolder aircraft(folder.path());
            steps_seen = 0;
            const WriteFailures failures = SaveSettings(aircraft, ChangedSettings(aircraft));
            ASSERT_EQ(failures.size(), 1u);
            const std::string message = SaveResultMessage(failures, aircraft);
            EXPECT_NE(message.find(aircraft.Shown(failures[0].path)), std::string::npos) << message;
            EXPECT_NE(message.find(std::strerror(error)), std::string::npos) << message;
            ExpectOldOrNew(folder, states);
            // Nothing half-written is left beside the files.
            for (const auto& [file, bytes] : Snapshot(folder))
                EXPECT_EQ(file.find(".trimset-"), std::string::npos) << file;
        }
    }
}

TEST(SaveSafetyTest, AReadOnlyFileStaysAsItWasAndTheRestIsSaved) {
    const SaveStates states = CompleteSave();
    for (const char* file : kSavedFiles) {
        SCOPED_TRACE(file);
        test::TempFolder folder;
        FillAircraft(folder);
        fs::permissions(folder / file, fs::perms::owner_read | fs::perms::group_read);
        const AircraftFolder aircraft(folder.path());

        const WriteFailures failures = SaveSettings(aircraft, ChangedSettings(aircraft));

        ASSERT_FALSE(failures.empty());
        for (const FileFailure& failure : failures) {
            EXPECT_EQ(failure.path, folder / file);
            EXPECT_NE(failure.reason.find("the file is read-only"), std::string::npos);
        }
        EXPECT_NE(SaveResultMessage(failures, aircraft)
                      .find(std::filesystem::path(file).make_preferred().string()),
                  std::string::npos);
        ExpectOldOrNew(folder, states, file);
        for (const char* other : kSavedFiles) {
            if (std::string(other) == file) continue;
            EXPECT_EQ(folder.Read(other), states.new_files.at(other)) << other;
        }
    }
}

TEST(SaveSafetyTest, AMissingOrUnwritablePanelFolderIsNamedAndNothingElseIsLost) {
    const SaveStates states = CompleteSave();
    for (const bool panel_is_a_file : {false, true}) {
        SCOPED_TRACE(panel_is_a_file ? "Panel is a file" : "no Panel folder");
        test::TempFolder folder;
        FillAircraft(folder);
        fs::remove_all(folder / "Panel");
        if (panel_is_a_file) folder.Write("Panel", "not a folder");
        const AircraftFolder aircraft(folder.path());

        const WriteFailures failures = SaveSettings(aircraft, ChangedSettings(aircraft));

        const std::string message = SaveResultMessage(failures, aircraft);
        EXPECT_EQ(message.find(kSavedMessage), std::string::npos);
        EXPECT_NE(message.find(std::filesystem::path("Panel/Panel.cfg").make_preferred().string()),
                  std::string::npos)
            << message;
        if (panel_is_a_file) {
            EXPECT_EQ(folder.Read("Panel"), "not a folder");
        } else {
            EXPECT_FALSE(folder.Exists("Panel")) << "not made by Save";
        }
        // The air file's variants live in the Panel folder: it stays as it was.
        EXPECT_EQ(folder.Read("U4_Dorvan_580.air"), states.old_files.at("U4_Dorvan_580.air"));
        EXPECT_EQ(folder.Read("Aircraft.cfg"), states.new_files.at("Aircraft.cfg"));
        EXPECT_EQ(folder.Read("Model/Model.cfg"), states.new_files.at("Model/Model.cfg"));
    }
}

TEST(SaveSafetyTest, AFileLockedByAnotherProgram) {
    GTEST_SKIP() << "Linux has no mandatory file locks and Trimset takes no lock of its own: "
                    "another program's advisory lock does not stop a rename over the file, so "
                    "there is no locked-file failure to provoke here (on Windows a shared-mode "
                    "refusal comes back from the rename and is reported like any other).";
}

}  // namespace
}  // namespace trimset
