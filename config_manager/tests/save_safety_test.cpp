// Save stopped at every step of its writes: killed outright in a child
// process, or failed there as a full disk or a refused folder would fail it.
// Afterwards every file of the aircraft is either the old one or the new one,
// byte for byte, a hand-edited file's copy (NAME.bak) is whole or absent and
// is in place whenever the file was replaced, and a failure names its file.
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

// The files Save replaces, and the copies it keeps of hand-edited ones.
const char* const kSavedFiles[] = {"Aircraft.cfg", "Panel/Panel.cfg", "U4_Dorvan_580.air",
                                   "Model/Model.cfg"};
const std::pair<const char*, const char*> kCopies[] = {
    {"Panel/Panel.cfg", "Panel/Panel.cfg.bak"}, {"U4_Dorvan_580.air", "U4_Dorvan_580.air.bak"}};

const std::string kPanelHigh = "[Vcockpit01]\r\npixel_size=1024,1024\r\n";
const std::string kPanelLow = "[Vcockpit01]\r\npixel_size=512,512\r\n";

// The aircraft as Trimset left it, or with the panel and flight-dynamics
// files edited by hand, so that Save keeps copies of both.
void FillAircraft(const test::TempFolder& folder, bool hand_edited) {
    // Longer than a stdio buffer, so that a kill after the write but before
    // the flush leaves a part of it on disk.
    folder.Write("Aircraft.cfg", "[fltsim.0]\r\ntitle=Q580T Fennick\r\n" + std::string(20000, ';') +
                                     "\r\n[WEIGHT_AND_BALANCE]\r\nstation_load.0=170, 0, -1.5, "
                                     "-1, Pilot\r\n");
    folder.Write("Panel/PanelOptions/panel_hi_res.cfg", kPanelHigh);
    folder.Write("Panel/PanelOptions/panel_low_res.cfg", kPanelLow);
    folder.Write("Panel/PanelOptions/U4_Dorvan_580_0.air", std::string("stable\0\1", 8));
    folder.Write("Panel/PanelOptions/U4_Dorvan_580_1.air", std::string("spin\0\2", 6));
    folder.Write("U4_Dorvan_580.air",
                 hand_edited ? std::string(30000, 'e') : std::string("stable\0\1", 8));
    folder.Write("Panel/Panel.cfg", kPanelHigh +
                                        (hand_edited ? std::string(20000, ';') + "\r\n" : "") +
                                        "[ConfigurationManager]\r\nUseKilograms=0\r\n");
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
    bool hand_edited = false;
    std::map<std::string, std::string> old_files, new_files;
    int steps = 0;  // file steps of the whole save
};

SaveStates CompleteSave(bool hand_edited) {
    test::TempFolder folder;
    FillAircraft(folder, hand_edited);
    SaveStates states{hand_edited, test::Snapshot(folder), {}};
    const AircraftFolder aircraft(folder.path());
    const TrimsetSettings settings = ChangedSettings(aircraft);
    steps_seen = 0;
    SetFileStepHook(CountStep);
    const SaveOutcome outcome = SaveSettings(aircraft, settings);
    EXPECT_TRUE(outcome.failures.empty());
    SetFileStepHook(nullptr);
    states.steps = steps_seen;
    // Four steps for each file replaced once: the four files, and the copies
    // of the two edited by hand.
    EXPECT_EQ(states.steps, 4 * (hand_edited ? 6 : 4));
    EXPECT_EQ(outcome.kept.size(), hand_edited ? 2u : 0u);
    states.new_files = test::Snapshot(folder);
    for (const char* file : kSavedFiles)
        EXPECT_NE(states.old_files[file], states.new_files[file]) << file << " is not changed";
    for (const auto& [file, copy] : kCopies) {
        if (hand_edited) {
            EXPECT_EQ(states.new_files[copy], states.old_files[file]) << copy;
        }
    }
    return states;
}

// Each saved file is whole, old or new; `must_be_old` must not have changed.
// A copy is whole or absent, and present wherever its file was replaced.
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
    for (const auto& [file, copy] : kCopies) {
        if (!states.hand_edited) {
            EXPECT_FALSE(folder.Exists(copy)) << copy << " of a file Trimset wrote";
            continue;
        }
        if (folder.Exists(copy)) {
            EXPECT_EQ(folder.Read(copy), states.old_files.at(file)) << copy << " is not whole";
        }
        if (folder.Read(file) != states.old_files.at(file)) {
            EXPECT_TRUE(folder.Exists(copy)) << file << " was replaced without its copy";
        }
    }
}

TEST(SaveSafetyTest, KilledAtEveryStepEachFileIsTheOldOrTheNewOne) {
    for (const bool hand_edited : {false, true}) {
        SCOPED_TRACE(hand_edited ? "files edited by hand" : "files as Trimset left them");
        const SaveStates states = CompleteSave(hand_edited);
        int kills = 0;
        for (stop_at_step = 0;; ++stop_at_step) {
            test::TempFolder folder;
            FillAircraft(folder, hand_edited);
            const AircraftFolder aircraft(folder.path());
            const TrimsetSettings settings = ChangedSettings(aircraft);
            const pid_t child = fork();
            ASSERT_GE(child, 0) << std::strerror(errno);
            if (child == 0) {
                steps_seen = 0;
                SetFileStepHook(KillAtStep);
                _exit(SaveSettings(aircraft, settings).failures.empty() ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            SCOPED_TRACE("killed before step " + std::to_string(stop_at_step));
            ExpectOldOrNew(folder, states);
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0) << "the save ran to its end but failed";
                for (const auto& [file, bytes] : states.new_files)
                    EXPECT_EQ(folder.Read(file), bytes) << file;
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            ++kills;
        }
        EXPECT_EQ(kills, states.steps);
    }
}

TEST(SaveSafetyTest, AWriteFailingAtAnyStepNamesItsFileAndLosesNothing) {
    const HookGuard guard(FailAtStep);
    for (const bool hand_edited : {false, true}) {
        SCOPED_TRACE(hand_edited ? "files edited by hand" : "files as Trimset left them");
        SetFileStepHook(nullptr);
        const SaveStates states = CompleteSave(hand_edited);
        SetFileStepHook(FailAtStep);
        for (const int error : {ENOSPC, EACCES, EROFS, EIO}) {
            injected_error = error;
            for (stop_at_step = 0; stop_at_step < states.steps; ++stop_at_step) {
                SCOPED_TRACE(std::string(std::strerror(error)) + " at step " +
                             std::to_string(stop_at_step));
                test::TempFolder folder;
                FillAircraft(folder, hand_edited);
                const AircraftFolder aircraft(folder.path());
                steps_seen = 0;
                const SaveOutcome outcome = SaveSettings(aircraft, ChangedSettings(aircraft));
                ASSERT_EQ(outcome.failures.size(), 1u);
                const std::string message = SaveResultMessage(outcome, aircraft);
                EXPECT_NE(message.find(aircraft.Shown(outcome.failures[0].path)),
                          std::string::npos)
                    << message;
                EXPECT_NE(message.find(std::strerror(error)), std::string::npos) << message;
                ExpectOldOrNew(folder, states);
                // Nothing half-written is left beside the files.
                for (const auto& [file, bytes] : test::Snapshot(folder))
                    EXPECT_EQ(file.find(".trimset-"), std::string::npos) << file;
            }
        }
    }
}

TEST(SaveSafetyTest, AReadOnlyFileStaysAsItWasAndTheRestIsSaved) {
    const SaveStates states = CompleteSave(false);
    for (const char* file : kSavedFiles) {
        SCOPED_TRACE(file);
        test::TempFolder folder;
        FillAircraft(folder, false);
        fs::permissions(folder / file, fs::perms::owner_read | fs::perms::group_read);
        const AircraftFolder aircraft(folder.path());

        const WriteFailures failures = SaveSettings(aircraft, ChangedSettings(aircraft)).failures;

        ASSERT_FALSE(failures.empty());
        for (const FileFailure& failure : failures) {
            EXPECT_EQ(failure.path, folder / file);
            EXPECT_NE(failure.reason.find("the file is read-only"), std::string::npos);
        }
        EXPECT_NE(SaveResultMessage({failures, {}}, aircraft)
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
    const SaveStates states = CompleteSave(false);
    for (const bool panel_is_a_file : {false, true}) {
        SCOPED_TRACE(panel_is_a_file ? "Panel is a file" : "no Panel folder");
        test::TempFolder folder;
        FillAircraft(folder, false);
        fs::remove_all(folder / "Panel");
        if (panel_is_a_file) folder.Write("Panel", "not a folder");
        const AircraftFolder aircraft(folder.path());

        const std::string message =
            SaveResultMessage(SaveSettings(aircraft, ChangedSettings(aircraft)), aircraft);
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
