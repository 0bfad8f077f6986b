#include "profile_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "bitmap_store.h"
#include "json_line.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "update_profile.h"

namespace orrin::render {

const char* const kProfileUsage =
    "orrin-host [--module FILE] profile --aircraft DIR [--module FILE] [--updates N] "
    "[--bitmaps DIR]\n"
    "  each shown gauge's median update time as JSON lines, slowest first (N updates\n"
    "  each, 100 by default)\n";

namespace {

constexpr long long kMaxUpdates = 100000;

struct Options {
    std::filesystem::path aircraft;
    std::filesystem::path module;
    std::filesystem::path bitmaps;
    long long updates = 100;
};

int usage_error(const std::string& message) {
    std::cerr << "orrin-host: profile: " << message << '\n'
              << "usage: orrin-host profile --aircraft DIR [--module FILE] [--updates N] "
                 "[--bitmaps DIR]\n";
    return 2;
}

std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (flag == "--aircraft") {
            o.aircraft = value;
        } else if (flag == "--module") {
            o.module = value;
        } else if (flag == "--bitmaps") {
            o.bitmaps = value;
        } else if (flag == "--updates") {
            char* end = nullptr;
            errno = 0;
            o.updates = std::strtoll(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || errno == ERANGE || o.updates < 1 ||
                o.updates > kMaxUpdates) {
                error = "--updates is a number from 1 to " + std::to_string(kMaxUpdates) +
                        ", not " + value;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    if (o.aircraft.empty()) {
        error = "--aircraft is needed";
        return std::nullopt;
    }
    return o;
}

}  // namespace

int profile_command(const std::filesystem::path& module_file,
                    const host::ModuleOptions& module_options,
                    const std::vector<std::string>& args) {
    std::string error;
    const std::optional<Options> options = parse(args, error);
    if (!options) return usage_error(error);

    const std::filesystem::path cfg = options->aircraft / "Panel" / "Panel.cfg";
    PanelConfig config;
    try {
        config = read_panel_config(cfg);
    } catch (const std::runtime_error& e) {
        std::cerr << "orrin-host: profile: " << e.what() << '\n';
        return 2;
    }
    host::PanelHost host(options->module.empty() ? module_file : options->module, module_options);
    const std::unique_ptr<BitmapStore> bitmaps =
        BitmapStore::for_module(host.module(), options->bitmaps);
    PanelLayout layout(host, *bitmaps, config);
    for (const PanelProblem& p : layout.problems())
        std::cerr << "orrin-host: " << cfg.string() << " line " << p.line << ": " << p.message
                  << '\n';
    if (config.unreadable) return 2;
    layout.seed_windows();

    // Each gauge once, however often the panel places it.
    std::vector<GAUGEHDR*> gauges;
    for (GAUGEHDR* g : layout.shown_gauges())
        if (std::find(gauges.begin(), gauges.end(), g) == gauges.end()) gauges.push_back(g);

    const auto profile =
        std::make_shared<host::UpdateProfile>(host::UpdateProfile::Clock::duration::max());
    host.set_update_profile(profile);
    for (long long round = 0; round < options->updates; ++round)
        for (GAUGEHDR* g : gauges) host.update(g);
    host.set_update_profile(nullptr);

    const std::string loader = host::loader_name(host.module());
    for (const host::UpdateProfile::GaugeCost& cost :
         profile->costs(host::UpdateProfile::Clock::now())) {
        std::cout << host::JsonLine()
                         .text("gauge", cost.gauge->name)
                         .number("median_us", cost.median_us)
                         .integer("updates", static_cast<int64_t>(cost.updates))
                         .text("loader", loader)
                         .str()
                  << '\n';
    }
    return 0;
}

}  // namespace orrin::render
