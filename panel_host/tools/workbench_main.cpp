// orrin-panel - the interactive panel workbench.
//
//   orrin-panel [--module FILE] [--x87-precision P] [--at SECONDS [--play]] [AIRCRAFT_DIR]
//       the aircraft's panel windows, live, with a side panel for its flight
//       (started at SECONDS into it, and playing with --play)
//   orrin-panel [--module FILE] [--x87-precision P] --frames DIR [--every SECONDS] [AIRCRAFT_DIR]
//       no window: the aircraft's flight drawn every SECONDS (default 20) into
//       DIR/frame_NNNN.png
//   orrin-panel --help
//
// FILE may be the simulator's 32-bit Windows DLL, which then runs under the
// CPU emulator at x87 precision P (single, double or extended; double by
// default) and is drawn with its own bitmap resources.
//
// The window reads Panel/Panel.cfg again when it is saved, and FILE when it
// is rebuilt; F2 shows each gauge's click areas.
//
// Without AIRCRAFT_DIR it opens the sample aircraft: $ORRIN_SAMPLE_AIRCRAFT,
// else sample_aircraft two folders above the program (build/bin/..), else the
// source tree's sample_aircraft.
//
// Options are read as orrin-host reads them (command_options.h). Exit
// status (exit_status.h): 0 done; 2 bad usage, a panel or module that cannot
// be used; 3 frames drawn, but the panel left something out (on standard
// error).
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "command_options.h"
#include "exit_status.h"
#include "module_options.h"
#include "panel_session.h"
#include "workbench_window.h"

namespace {

using orrin::host::UsageError;

struct Options {
    orrin::host::ModuleChoice module;
    std::filesystem::path aircraft;
    std::filesystem::path frames;
    double every_s = 20.0;
    double at_s = 0.0;
    bool play = false;
    bool help = false;
};

constexpr const char* kUsage =
    "usage: orrin-panel [--module FILE] [--x87-precision P] [--at SECONDS [--play]] [AIRCRAFT_DIR]\n"
    "       orrin-panel [--module FILE] [--x87-precision P] --frames DIR [--every SECONDS] "
    "[AIRCRAFT_DIR]\n"
    "  FILE: Orrin.gau for this machine, or the 32-bit Windows DLL (run under the CPU\n"
    "  emulator, drawn with its own bitmaps); P: single, double (default) or extended\n"
    "  The window reads Panel/Panel.cfg and FILE again when they change on disk; F2 (or\n"
    "  Show click areas) draws each gauge's mouse areas and what a click there does.\n";

// The longest flight a time may point into, in seconds.
constexpr double kMaxSeconds = 1e6;
// The shortest step between frames of --frames, in seconds of the flight.
constexpr double kMinFrameStep_s = 0.001;

Options parse(const std::vector<std::string>& args) {
    const orrin::host::CommandOptions given(
        args, orrin::host::with_options(orrin::host::kModuleOptions, {{"--frames", true},
                                                                      {"--every", true},
                                                                      {"--at", true},
                                                                      {"--play"},
                                                                      {"--help"},
                                                                      {"-h"}}));
    Options o;
    o.help = given.flag("--help") || given.flag("-h");
    o.module = orrin::host::module_choice(given);
    o.frames = given.text("--frames").value_or("");
    o.every_s = given.number("--every", kMinFrameStep_s, kMaxSeconds).value_or(o.every_s);
    o.at_s = given.number("--at", 0.0, kMaxSeconds).value_or(o.at_s);
    o.play = given.flag("--play");
    if (given.words().size() > 1) throw UsageError("one aircraft folder only");
    if (!given.words().empty()) o.aircraft = given.words().front();
    return o;
}

std::filesystem::path sample_aircraft(const std::filesystem::path& program_folder) {
    if (const char* env = std::getenv("ORRIN_SAMPLE_AIRCRAFT"); env != nullptr && *env != '\0')
        return env;
    const std::filesystem::path beside = program_folder / ".." / ".." / "sample_aircraft";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside.lexically_normal();
    return ORRIN_SOURCE_SAMPLE_AIRCRAFT;
}

int render_frames(int argc, char** argv, const Options& o) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orrin::workbench::PanelSession session(o.module.file, o.aircraft, {}, o.module.options);
    std::cerr << orrin::workbench::problems_message(session.problems());
    const auto files = orrin::workbench::render_flight_frames(session, o.frames, o.every_s);
    if (session.fault()) {
        std::cerr << "orrin-panel: " << *session.fault() << '\n';
        return orrin::host::kExitBadInput;
    }
    std::cout << "orrin-panel: " << files.size() << " frames of "
              << session.flight().file().filename().string() << " (one every " << o.every_s
              << " s of the flight) in " << o.frames.string() << '\n';
    return session.problems().empty() ? orrin::host::kExitDone : orrin::host::kExitLeftOut;
}

int open_window(int argc, char** argv, const Options& o) {
    QApplication app(argc, argv);
    std::optional<orrin::workbench::PanelSession> session;
    try {
        session.emplace(o.module.file, o.aircraft, std::filesystem::path(), o.module.options);
    } catch (const orrin::host::HostError& e) {
        QMessageBox::critical(nullptr, "orrin-panel", QString::fromStdString(e.what()));
        throw;
    }
    session->seek(o.at_s);
    session->set_playing(o.play);
    orrin::workbench::WorkbenchWindow window(*session);
    window.setWindowTitle("Orrin panel workbench - " +
                          QString::fromStdString(o.aircraft.filename().string()));
    // Scaled to the screen: most of it, the panel keeping its proportions.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableSize() * 0.9);
    window.show();
    const std::string problems = orrin::workbench::problems_message(session->problems());
    if (!problems.empty()) {
        std::cerr << problems;
        QTimer::singleShot(0, &window, [&window, problems] {
            QMessageBox::warning(&window, "orrin-panel", QString::fromStdString(problems));
        });
    }
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "orrin-panel: " << e.what() << '\n' << kUsage << orrin::host::kExitStatusUsage;
        return orrin::host::kExitBadInput;
    }
    if (options.help) {
        std::cout << kUsage << orrin::host::kExitStatusUsage;
        return orrin::host::kExitDone;
    }
    if (options.aircraft.empty())
        options.aircraft = sample_aircraft(orrin::host::default_module_path().parent_path());
    try {
        if (!options.frames.empty()) return render_frames(argc, argv, options);
        return open_window(argc, argv, options);
    } catch (const orrin::host::HostError& e) {
        std::cerr << "orrin-panel: " << e.what() << '\n';
        return orrin::host::kExitBadInput;
    }
}
