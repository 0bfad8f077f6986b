// orrin-panel - the interactive panel workbench.
//
//   orrin-panel [--module FILE] [--x87-precision P] [--at SECONDS [--play]] [--areas]
//               [--grab PICTURE.png] [AIRCRAFT_DIR]
//       the aircraft's panel windows, live, with a side panel for its flight
//       (started at SECONDS into it, and playing with --play), the click
//       areas shown with --areas; --grab saves the window, at a fixed size,
//       after it has run 2.5 seconds, and ends (no display needed)
//   orrin-panel [--module FILE] [--x87-precision P] --flightgear[=[HOST:]PORT] [AIRCRAFT_DIR]
//       the panel live on a running FlightGear (scripts/flightgear starts one
//       streaming to 127.0.0.1:5500, the default)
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
// is rebuilt; F2 shows each gauge's click areas, F3 places gauges by dragging.
//
// Without AIRCRAFT_DIR it opens the sample aircraft: $ORRIN_SAMPLE_AIRCRAFT,
// else sample_aircraft two folders above the program (build/bin/..), else the
// source tree's sample_aircraft.
//
// Options are read as orrin-host reads them (command_options.h). Exit
// status (exit_status.h, docs/exit_status.md): 0 done; 2 bad usage, a panel
// or module that cannot be used; 3 frames drawn, but the panel left
// something out (on standard error).
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "command_options.h"
#include "exit_status.h"
#include "flightgear_command.h"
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
    bool areas = false;
    std::filesystem::path grab;
    bool help = false;
    std::optional<orrin::flightgear::LinkAddress> flightgear;
};

constexpr const char* kUsage =
    "usage: orrin-panel [--module FILE] [--x87-precision P] [--at SECONDS [--play]] [--areas]\n"
    "                   [--grab PICTURE.png] [AIRCRAFT_DIR]\n"
    "       orrin-panel [--module FILE] [--x87-precision P] --flightgear[=[HOST:]PORT] "
    "[AIRCRAFT_DIR]\n"
    "       orrin-panel [--module FILE] [--x87-precision P] --frames DIR [--every SECONDS] "
    "[AIRCRAFT_DIR]\n"
    "  FILE: Orrin.gau for this machine, or the 32-bit Windows DLL (run under the CPU\n"
    "  emulator, drawn with its own bitmaps); P: single, double (default) or extended\n"
    "  --areas opens with the click areas shown; --grab saves the window (1400 x 900) as\n"
    "  PICTURE.png once it has run 2.5 s, and ends (offscreen, no display needed)\n"
    "  The window reads Panel/Panel.cfg and FILE again when they change on disk (a panel\n"
    "  with warnings is taken and they are listed; one with an error keeps the last good\n"
    "  panel). F2 (or Show click areas) draws each gauge's mouse areas and what a click\n"
    "  there does. F3 (or Move and resize gauges) is the edit mode: drag a gauge to move\n"
    "  it, its corner to resize it (Shift: free proportions), snapped to the grid; its\n"
    "  Panel.cfg line is rewritten in place; Ctrl+Z undoes, Copy line copies the line.\n"
    "  --flightgear follows a running FlightGear (scripts/flightgear) instead of the flight:\n"
    "  its stream on 127.0.0.1:5500 unless HOST:PORT says otherwise, the panel's knob and\n"
    "  switch changes sent to its property interface on the port after it.\n";

// The window's size when --grab saves it, and how long it runs first: long
// enough for the update-cost list's second refresh.
constexpr QSize kGrabSize(1400, 900);
constexpr int kGrabAfterMs = 2500;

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
                                                                      {"--areas"},
                                                                      {"--grab", true},
                                                                      orrin::tools::kFlightGearOption,
                                                                      {"--help"},
                                                                      {"-h"}}));
    Options o;
    o.help = given.flag("--help") || given.flag("-h");
    o.module = orrin::host::module_choice(given);
    o.frames = given.text("--frames").value_or("");
    o.every_s = given.number("--every", kMinFrameStep_s, kMaxSeconds).value_or(o.every_s);
    o.at_s = given.number("--at", 0.0, kMaxSeconds).value_or(o.at_s);
    o.play = given.flag("--play");
    o.areas = given.flag("--areas");
    o.grab = given.text("--grab").value_or("");
    if (!o.grab.empty() && !o.frames.empty()) throw UsageError("--grab and --frames exclude each other");
    o.flightgear = orrin::tools::flightgear_address(given);
    if (o.flightgear && (!o.frames.empty() || given.text("--at") || o.play))
        throw UsageError("--frames, --at and --play are for the aircraft's flight; --flightgear "
                         "follows FlightGear instead");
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
    // A picture of the window needs no display.
    if (!o.grab.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::optional<orrin::workbench::PanelSession> session;
    try {
        session.emplace(o.module.file, o.aircraft, std::filesystem::path(), o.module.options);
    } catch (const orrin::host::HostError& e) {
        QMessageBox::critical(nullptr, "orrin-panel", QString::fromStdString(e.what()));
        throw;
    }
    if (o.flightgear)
        session->follow_flightgear(*o.flightgear);
    else {
        session->seek(o.at_s);
        session->set_playing(o.play);
    }
    orrin::workbench::WorkbenchWindow window(*session);
    window.setWindowTitle("Orrin panel workbench - " +
                          QString::fromStdString(o.aircraft.filename().string()));
    // Scaled to the screen: most of it, the panel keeping its proportions.
    if (!o.grab.empty())
        window.resize(kGrabSize);
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableSize() * 0.9);
    window.areas_check()->setChecked(o.areas);
    window.show();
    if (!o.grab.empty()) {
        QTimer::singleShot(kGrabAfterMs, &window, [&window, &o] {
            const bool saved = window.grab().save(QString::fromStdString(o.grab.string()), "PNG");
            if (!saved) std::cerr << "orrin-panel: cannot write " << o.grab.string() << '\n';
            QCoreApplication::exit(saved ? orrin::host::kExitDone : orrin::host::kExitBadInput);
        });
    }
    const std::string problems = orrin::workbench::problems_message(session->problems());
    if (!problems.empty()) {
        std::cerr << problems;
        QTimer::singleShot(0, &window, [&window, problems] {
            window.show_message(QString::fromStdString(problems));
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
