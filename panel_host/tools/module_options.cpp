/*
 * Turns the module options of a parsed command line into a ModuleChoice, with
 * default_module_path() standing in when --module is absent.
 */
#include "module_options.h"

#include "emulated_dll.h"

namespace orrin::host {

const std::vector<OptionSpec> kModuleOptions = {
    {"--module", true},
    {"--x87-precision", true},
};

ModuleChoice module_choice(const CommandOptions& options) {
    ModuleChoice choice{options.text("--module").value_or(default_module_path().string()), {}};
    // Without the option, x87_precision stays as ModuleOptions initialises it.
    if (const auto precision = options.text("--x87-precision")) {
        choice.options.x87_precision = parse_x87_precision(*precision);
        if (!choice.options.x87_precision)
            throw UsageError("--x87-precision is single, double or extended, not " + *precision);
    }
    return choice;
}

}  // namespace orrin::host
