// orrin-host: the command-line panel host.
//
//   orrin-host [--module FILE] [--x87-precision single|double|extended] COMMAND ...
//   orrin-host --help | help
//
// Loads Orrin.gau (by default the one beside this program) and runs a
// command against it: a host script (run), a picture of a gauge or a panel
// (render), what each gauge's update costs (profile), its mouse areas (areas). The module is a shared
// object of this machine or the simulator's 32-bit Windows DLL, which runs
// under the CPU emulator with the x87 precision given (double, Windows' own,
// by default). Exit status of run: 0 on success, 2 for a bad script line, a
// module that cannot be loaded or one that went wrong while running, 1 for
// bad arguments or a missing script; render and profile give their own.
#include <chrono>
#include <fstream>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "areas_command.h"
#include "emulated_dll.h"
#include "flightgear_command.h"
#include "panel_host.h"
#include "profile_command.h"
#include "render_command.h"
#include "script_runner.h"
#include "simulator_model.h"

namespace {

constexpr const char* kCommandsHelp =
    "usage: orrin-host [--module FILE] [--x87-precision single|double|extended] COMMAND ...\n"
    "FILE is Orrin.gau for this machine or the 32-bit Windows DLL; --x87-precision sets the\n"
    "precision the DLL computes with (default double, as Windows starts a thread)\n"
    "commands:\n"
    "  run [--sim] SCRIPT  runs a host script (SCRIPT - reads standard input) and prints\n"
    "                      JSON lines; --sim lets the simulator model answer key events;\n"
    "                      the script command help lists the script's commands\n"
    "  run --flightgear[=[HOST:]PORT] SCRIPT\n"
    "                      the same with FlightGear as the simulator: its stream (on\n"
    "                      127.0.0.1:5500 by default) sets the tokens before each update,\n"
    "                      and what the model's answers to key events change is sent to it\n"
    "  render ...          draws a gauge, or the panel of an aircraft folder, to a PNG file\n"
    "  profile ...         prints each shown gauge's update time as JSON lines\n"
    "  areas GAUGE         prints the gauge's mouse areas as JSON lines\n"
    "  flightgear ...      records FlightGear's stream into a flight file, or writes the\n"
    "                      link's protocol file\n"
    "  help, --help        prints this text\n";

constexpr const char* kShortUsage =
    "usage: orrin-host [--module FILE] [--x87-precision P] COMMAND ... "
    "(orrin-host --help lists the commands)\n";

int help() {
    std::cout << kCommandsHelp << "render:\n  " << orrin::render::kRenderUsage << "profile:\n  "
              << orrin::render::kProfileUsage << "flightgear:\n  " << orrin::tools::kFlightGearUsage;
    return 0;
}

int usage_error(const std::string& message) {
    std::cerr << "orrin-host: " << message << '\n' << kShortUsage;
    return 1;
}

int run(const std::filesystem::path& module_file, const orrin::host::ModuleOptions& options,
        const std::vector<std::string>& args) {
    bool simulate = false;
    std::optional<orrin::flightgear::LinkAddress> flightgear;
    std::string script_path;
    for (const std::string& arg : args) {
        if (arg == "--sim") {
            simulate = true;
        } else if (arg == "--flightgear" || arg.starts_with("--flightgear=")) {
            flightgear = orrin::tools::flightgear_option_address(
                arg.size() > 13 ? arg.substr(13) : std::string());
            if (!flightgear) return usage_error("--flightgear takes [HOST:]PORT, not " + arg.substr(13));
        } else if (script_path.empty())
            script_path = arg;
        else
            return usage_error("unexpected argument " + arg);
    }
    if (script_path.empty()) return usage_error("run needs a script");
    if (simulate && flightgear) return usage_error("--sim and --flightgear are two simulators; take one");

    std::ifstream file;
    if (script_path != "-") {
        file.open(script_path);
        if (!file) return usage_error("cannot open script " + script_path);
    }
    std::istream& script = script_path == "-" ? std::cin : file;

    orrin::host::PanelHost host(module_file, options);
    // The simulator model answers key events in --sim runs; without it the
    // events are only listed. With FlightGear the model answers too, and
    // what it changes goes on to FlightGear.
    if (simulate) orrin::host::attach_simulator_model(host);
    std::optional<orrin::flightgear::FlightGearLink> link;
    orrin::host::LiveSimulator live;
    if (flightgear) {
        link.emplace(host.tokens(), *flightgear);
        link->answer_key_events(host);
        live.poll = [&link] { link->poll(); };
        live.next_packet = [&link](double seconds) {
            return link->wait_for_stream(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0)));
        };
        live.state = [&link] { return orrin::tools::link_state_line(link->status()); };
    }
    try {
        orrin::host::run_script(host, script, script_path == "-" ? "<stdin>" : script_path,
                                std::cout, link ? &live : nullptr);
    } catch (const orrin::host::ScriptError& e) {
        std::cout.flush();
        std::cerr << "orrin-host: " << e.what() << '\n';
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path module_file = orrin::host::default_module_path();
    orrin::host::ModuleOptions options;
    if (!args.empty() && (args[0] == "--help" || args[0] == "help")) return help();
    while (!args.empty() && (args[0] == "--module" || args[0] == "--x87-precision")) {
        if (args.size() < 2) return usage_error("missing value after " + args[0]);
        if (args[0] == "--module") {
            module_file = args[1];
        } else {
            options.x87_precision = orrin::host::parse_x87_precision(args[1]);
            if (!options.x87_precision)
                return usage_error("--x87-precision is single, double or extended, not " + args[1]);
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return usage_error("no command");
    const std::string command = args[0];
    args.erase(args.begin());
    try {
        if (command == "run") return run(module_file, options, args);
        if (command == "render") return orrin::render::render_command(module_file, options, args);
        if (command == "areas") {
            orrin::host::PanelHost host(module_file, options);
            return orrin::host::areas_command(host, args, std::cout, std::cerr);
        }
        if (command == "profile") return orrin::render::profile_command(module_file, options, args);
        if (command == "flightgear") return orrin::tools::flightgear_command(args, std::cout, std::cerr);
        if (command == "help" || command == "--help") return help();
        return usage_error("unknown command " + command);
    } catch (const orrin::host::HostError& e) {
        std::cout.flush();
        std::cerr << "orrin-host: " << e.what() << '\n';
        return 2;
    }
}
