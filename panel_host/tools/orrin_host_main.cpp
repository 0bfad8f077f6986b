// orrin-host: the command-line panel host.
//
//   orrin-host [--module FILE] [--x87-precision single|double|extended] COMMAND ...
//   orrin-host --help | help
//
// Loads Orrin.gau (by default the one beside this program) and runs a
// command against it: a host script (run), a picture of a gauge or a panel
// (render), what each gauge's update costs (profile), its mouse areas
// (areas). The module is a shared object of this machine or the simulator's
// 32-bit Windows DLL, which runs under the CPU emulator with the x87
// precision given (double, Windows' own, by default). Every command reads
// its options the same way (command_options.h), the module's among them,
// before or after the command, and answers with one table of exit statuses
// (exit_status.h).
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "areas_command.h"
#include "command_options.h"
#include "exit_status.h"
#include "module_options.h"
#include "panel_host.h"
#include "profile_command.h"
#include "render_command.h"
#include "script_runner.h"
#include "simulator_model.h"

namespace {

using orrin::host::CommandOptions;
using orrin::host::ModuleChoice;
using orrin::host::OptionSpec;

constexpr const char* kCommandsHelp =
    "usage: orrin-host [--module FILE] [--x87-precision single|double|extended] COMMAND ...\n"
    "FILE is Orrin.gau for this machine or the 32-bit Windows DLL; --x87-precision sets the\n"
    "precision the DLL computes with (default double, as Windows starts a thread). These two\n"
    "may also follow the command.\n"
    "commands:\n"
    "  run [--sim] SCRIPT  runs a host script (SCRIPT - reads standard input) and prints\n"
    "                      JSON lines; --sim lets the simulator model answer key events;\n"
    "                      the script command help lists the script's commands\n"
    "  render ...          draws a gauge, or the panel of an aircraft folder, to a PNG file\n"
    "  profile ...         prints each shown gauge's update time as JSON lines\n"
    "  areas GAUGE         prints the gauge's mouse areas as JSON lines\n"
    "  help, --help        prints this text\n";

// A host script, as JSON lines.
int run(const ModuleChoice& module, const CommandOptions& options) {
    options.expect_words(1, "a script is needed (- reads standard input)");
    const std::string& script_path = options.words().front();
    std::ifstream file;
    if (script_path != "-") {
        file.open(script_path);
        if (!file) throw orrin::host::UsageError("cannot open script " + script_path);
    }
    std::istream& script = script_path == "-" ? std::cin : file;

    orrin::host::PanelHost host(module.file, module.options);
    // The simulator model answers key events in --sim runs; without it the
    // events are only listed.
    if (options.flag("--sim")) orrin::host::attach_simulator_model(host);
    orrin::host::run_script(host, script, script_path == "-" ? "<stdin>" : script_path, std::cout);
    return orrin::host::kExitDone;
}

int print_help() {
    std::cout << kCommandsHelp << "render:\n  " << orrin::render::kRenderUsage << "profile:\n  "
              << orrin::host::kProfileUsage << orrin::host::kExitStatusUsage;
    return orrin::host::kExitDone;
}

// help COMMAND prints the same: the whole help is short.
int help(const ModuleChoice&, const CommandOptions&) { return print_help(); }

struct Command {
    const char* name;
    std::vector<OptionSpec> options;  // besides the module's
    int (*run)(const ModuleChoice& module, const CommandOptions& options);
    const char* usage;  // one line, after a usage error
};

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"run", {{"--sim"}}, run, "orrin-host run [--sim] SCRIPT"},
        {"render", orrin::render::kRenderOptions, orrin::render::render_command,
         "orrin-host render (--gauge NAME | --aircraft DIR) --out FILE.png [options]"},
        {"profile", orrin::host::kProfileOptions, orrin::host::profile_command,
         "orrin-host profile --aircraft DIR [--updates N] [--bitmaps DIR]"},
        {"areas", {}, orrin::host::areas_command, "orrin-host areas GAUGE"},
        {"help", {}, help, "orrin-host help"},
    };
    return table;
}

int usage_error(const std::string& message, const char* usage) {
    std::cerr << "orrin-host: " << message << "\nusage: " << usage
              << " (orrin-host --help lists the commands and their options)\n";
    return orrin::host::kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const char* usage = "orrin-host [--module FILE] [--x87-precision P] COMMAND ...";
    std::string command_name;
    try {
        // --help, anywhere, prints the whole help.
        const auto leading = orrin::host::with_options(orrin::host::kModuleOptions, {{"--help"}});
        const auto line = orrin::host::take_command(args, leading);
        if (line.command.empty()) {
            if (CommandOptions(line.args, leading).flag("--help")) return print_help();
            throw orrin::host::UsageError("no command");
        }
        const auto command = std::find_if(commands().begin(), commands().end(),
                                          [&](const Command& c) { return line.command == c.name; });
        if (command == commands().end())
            throw orrin::host::UsageError("unknown command " + line.command);
        command_name = line.command;
        usage = command->usage;
        const CommandOptions options(line.args,
                                     orrin::host::with_options(leading, command->options));
        if (options.flag("--help")) return print_help();
        return command->run(orrin::host::module_choice(options), options);
    } catch (const orrin::host::UsageError& e) {
        return usage_error((command_name.empty() ? "" : command_name + ": ") + e.what(), usage);
    } catch (const orrin::host::HostError& e) {
        std::cout.flush();
        std::cerr << "orrin-host: " << e.what() << '\n';
        return orrin::host::kExitBadInput;
    }
}
