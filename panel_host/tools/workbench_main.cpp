// orrin-panel - the interactive panel workbench.
//
//   orrin-panel [--module FILE] [--x87-precision P] [--at SECONDS [--play]] [AIRCRAFT_DIR]
//       the aircraft's panel windows, live, with a side panel for its flight
//       (started at SECONDS into it, and playing with --play)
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
// is rebuilt; F2 shows each gauge's click areas.
//
// Without AIRCRAFT_DIR it opens the sample aircraft: $ORRIN_SAMPLE_AIRCRAFT,
// else sample_aircraft two folders above the program (build/bin/..), else the
// source tree's sample_aircraft.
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

#include "emulated_dll.h"
#include "link_address.h"
#include "module_loader.h"
#include "panel_session.h"
#include "workbench_window.h"

namespace {

struct Options {
    std::filesystem::path module;
    std::filesystem::path aircraft;
    std::filesystem::path frames;
    double every_s = 20.0;
    double at_s = 0.0;
    bool play = false;
    bool help = false;
    std::optional<orrin::flightgear::LinkAddress> flightgear;
    orrin::host::ModuleOptions module_options;
};

constexpr const char* kUsage =
    "usage: orrin-panel [--module FILE] [--x87-precision P] [--at SECONDS [--play]] [AIRCRAFT_DIR]\n"
    "       orrin-panel [--module FILE] [--x87-precision P] --flightgear[=[HOST:]PORT] "
    "[AIRCRAFT_DIR]\n"
    "       orrin-panel [--module FILE] [--x87-precision P] --frames DIR [--every SECONDS] "
    "[AIRCRAFT_DIR]\n"
    "  FILE: Orrin.gau for this machine, or the 32-bit Windows DLL (run under the CPU\n"
    "  emulator, drawn with its own bitmaps); P: single, double (default) or extended\n"
    "  The window reads Panel/Panel.cfg and FILE again when they change on disk; F2 (or\n"
    "  Show click areas) draws each gauge's mouse areas and what a click there does.\n"
    "  --flightgear follows a running FlightGear (scripts/flightgear) instead of the flight:\n"
    "  its stream on 127.0.0.1:5500 unless HOST:PORT says otherwise, the panel's knob and\n"
    "  switch changes sent to its property interface on the port after it.\n";

// A number of seconds from 0 to a million.
std::optional<double> parse_seconds(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(seconds >= 0.0) || seconds > 1e6)
        return std::nullopt;
    return seconds;
}

std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takes_value = arg == "--module" || arg == "--frames" || arg == "--every" ||
                                 arg == "--at" || arg == "--x87-precision";
        if (takes_value && i + 1 >= args.size()) {
            error = "missing value after " + arg;
            return std::nullopt;
        }
        if (arg == "--module") {
            o.module = args[++i];
        } else if (arg == "--x87-precision") {
            o.module_options.x87_precision = orrin::host::parse_x87_precision(args[++i]);
            if (!o.module_options.x87_precision) {
                error = "--x87-precision is single, double or extended, not " + args[i];
                return std::nullopt;
            }
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            o.frames = args[++i];
        } else if (arg == "--every" || arg == "--at") {
            const std::optional<double> seconds = parse_seconds(args[++i]);
            if (!seconds || (arg == "--every" && *seconds == 0.0)) {
                error = arg + " needs a number of seconds" + (arg == "--every" ? " above 0" : "") +
                        ": " + args[i];
                return std::nullopt;
            }
            (arg == "--every" ? o.every_s : o.at_s) = *seconds;
        } else if (arg == "--play") {
            o.play = true;
        } else if (arg == "--flightgear" || arg.starts_with("--flightgear=")) {
            const std::string value = arg.size() > 13 ? arg.substr(13) : std::string();
            o.flightgear = value.empty() ? orrin::flightgear::LinkAddress{}
                                         : orrin::flightgear::parse_link_address(value);
            if (!o.flightgear) {
                error = "--flightgear takes [HOST:]PORT, not " + value;
                return std::nullopt;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (o.aircraft.empty()) {
            o.aircraft = arg;
        } else {
            error = "one aircraft folder only";
            return std::nullopt;
        }
    }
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
    orrin::workbench::PanelSession session(o.module, o.aircraft, {}, o.module_options);
    std::cerr << orrin::workbench::problems_message(session.problems());
    const auto files = orrin::workbench::render_flight_frames(session, o.frames, o.every_s);
    if (session.fault()) {
        std::cerr << "orrin-panel: " << *session.fault() << '\n';
        return 2;
    }
    std::cout << "orrin-panel: " << files.size() << " frames of "
              << session.flight_file().filename().string() << " (one every " << o.every_s
              << " s of the flight) in " << o.frames.string() << '\n';
    return 0;
}

int open_window(int argc, char** argv, const Options& o) {
    QApplication app(argc, argv);
    std::optional<orrin::workbench::PanelSession> session;
    try {
        session.emplace(o.module, o.aircraft, std::filesystem::path(), o.module_options);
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
    std::string error;
    const std::optional<Options> parsed =
        parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "orrin-panel: " << error << '\n' << kUsage;
        return 1;
    }
    Options options = *parsed;
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    const std::filesystem::path self = orrin::host::default_module_path();
    if (options.module.empty()) options.module = self;
    if (options.aircraft.empty()) options.aircraft = sample_aircraft(self.parent_path());
    if (options.flightgear && !options.frames.empty()) {
        std::cerr << "orrin-panel: --frames draws the aircraft's flight, --flightgear follows "
                     "FlightGear; take one\n"
                  << kUsage;
        return 1;
    }
    try {
        if (!options.frames.empty()) return render_frames(argc, argv, options);
        return open_window(argc, argv, options);
    } catch (const orrin::host::HostError& e) {
        std::cerr << "orrin-panel: " << e.what() << '\n';
        return 2;
    }
}
