// trimset_bench - Trimset's start-up and Save on a copy of the sample aircraft:
//   OnScreen   the program started until its window has painted once
//              (offscreen platform), the whole process timed
//   Save       the Save command's writers on the aircraft's folder
//   CopyFiles  `cp` of the files Save writes, in the same run
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft_settings.h"
#include "ratio_report.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The files the Save command writes, relative to the aircraft's folder.
const std::vector<std::string> kSavedFiles = {"Panel/Panel.cfg", "Aircraft.cfg",
                                              "U4_Dorvan_580.air", "Model/Model.cfg"};

struct Aircraft {
    fs::path root;
    fs::path copy_target;
    Aircraft() {
        char pattern[] = "/tmp/trimset_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) std::abort();
        root = fs::path(made) / "aircraft";
        copy_target = fs::path(made) / "copy";
        fs::copy(ORRIN_SAMPLE_AIRCRAFT, root, fs::copy_options::recursive);
        fs::create_directories(copy_target);
    }
    ~Aircraft() { fs::remove_all(root.parent_path()); }
};

Aircraft& aircraft() {
    static Aircraft a;
    return a;
}

// Runs a program to its end; false when it could not be started or failed.
bool run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void OnScreen(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::vector<std::string> command = {TRIMSET_FIRST_PAINT, aircraft().root.string()};
    for (auto _ : state)
        if (!run(command)) state.SkipWithError("trimset_first_paint failed");
}

void Save(benchmark::State& state) {
    const trimset::AircraftFolder folder(aircraft().root);
    trimset::TrimsetSettings settings;
    trimset::ReadAllSettings(folder, settings);
    for (auto _ : state) {
        const trimset::WriteFailures failures = trimset::SaveSettings(folder, settings).failures;
        if (!failures.empty()) state.SkipWithError("Save failed");
    }
}

void CopyFiles(benchmark::State& state) {
    std::vector<std::string> command = {"/bin/cp"};
    for (const std::string& f : kSavedFiles) command.push_back((aircraft().root / f).string());
    command.push_back(aircraft().copy_target.string());
    for (auto _ : state)
        if (!run(command)) state.SkipWithError("cp failed");
}

BENCHMARK(OnScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(Save)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(CopyFiles)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return orrin::bench::run_and_report(
        argc, argv,
        {{"Save / cp of the same files", "Save", "CopyFiles", 3.0},
         {"Trimset on screen (start to first paint)", "OnScreen", "", 0.3}});
}
