// orrin-host: the command-line panel host.
//
//   orrin-host [--module FILE] run [--sim] SCRIPT
//   orrin-host [--module FILE] render (--gauge NAME | --aircraft DIR) --out FILE.png [--script SCRIPT]
//
// Loads Orrin.gau (by default the one beside this program) and runs a host
// script against it (SCRIPT "-" reads standard input), printing one JSON
// object a line. Exit status: 0 on success, 2 for a bad script line, 1 when
// the module or the script cannot be used.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "panel_host.h"
#include "render_command.h"
#include "script_runner.h"
#include "simulator_model.h"

namespace {

constexpr const char* kUsage =
    "usage: orrin-host [--module FILE] run [--sim] SCRIPT\n"
    "  run a host script against the gauge module (SCRIPT - reads standard input)\n"
    "usage: orrin-host [--module FILE] render (--gauge NAME | --aircraft DIR) --out FILE.png [--script SCRIPT]\n"
    "  draw a gauge, or the panel of an aircraft folder, to a PNG file\n";

int usage_error(const std::string& message) {
    std::cerr << "orrin-host: " << message << '\n' << kUsage;
    return 1;
}

int run(const std::filesystem::path& module_file, const std::vector<std::string>& args) {
    bool simulate = false;
    std::string script_path;
    for (const std::string& arg : args) {
        if (arg == "--sim")
            simulate = true;
        else if (script_path.empty())
            script_path = arg;
        else
            return usage_error("unexpected argument " + arg);
    }
    if (script_path.empty()) return usage_error("run needs a script");

    std::ifstream file;
    if (script_path != "-") {
        file.open(script_path);
        if (!file) return usage_error("cannot open script " + script_path);
    }
    std::istream& script = script_path == "-" ? std::cin : file;

    orrin::host::PanelHost host(module_file);
    // The simulator model answers key events in --sim runs; without it the
    // events are only listed.
    if (simulate) orrin::host::attach_simulator_model(host);
    try {
        orrin::host::run_script(host, script, script_path == "-" ? "<stdin>" : script_path,
                                std::cout);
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
    if (args.size() >= 2 && args[0] == "--module") {
        module_file = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return usage_error("no command");
    const std::string command = args[0];
    args.erase(args.begin());
    try {
        if (command == "run") return run(module_file, args);
        if (command == "render") return orrin::render::render_command(module_file, {}, args);
        return usage_error("unknown command " + command);
    } catch (const orrin::host::HostError& e) {
        std::cerr << "orrin-host: " << e.what() << '\n';
        return 1;
    }
}
