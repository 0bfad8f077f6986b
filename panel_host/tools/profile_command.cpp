/*
 * Times the updates of the gauges an aircraft's panel shows and prints one JSON line for each
 * measured gauge. The Panel.cfg is read first, then the module is loaded and the panel placed on
 * it; errors among the placement's findings end the command before any update runs. The host
 * records into a shared UpdateProfile while the rounds run, and the costs are read from it
 * afterwards.
 */
#include "profile_command.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "bitmap_files.h"
#include "exit_status.h"
#include "finding_report.h"
#include "json_line.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_placement.h"
#include "update_profile.h"

namespace orrin::host {

const std::vector<OptionSpec> kProfileOptions = {
    {"--aircraft", true},
    {"--updates", true},
    {"--bitmaps", true},
};

const char* const kProfileUsage =
    "orrin-host profile --aircraft DIR [--updates N] [--bitmaps DIR]\n"
    "  each shown gauge's median update time as JSON lines, slowest first (N updates\n"
    "  each, 1 to 100000, 100 by default)\n";

namespace {

constexpr long long kMaxUpdates = 100000;

}  // namespace

int profile_command(const ModuleChoice& module, const CommandOptions& options) {
    options.expect_words(0);
    const auto aircraft = options.text("--aircraft");
    if (!aircraft) throw UsageError("--aircraft is needed");
    const long long updates = options.whole("--updates", 1, kMaxUpdates).value_or(100);

    const std::filesystem::path cfg = std::filesystem::path(*aircraft) / "Panel" / "Panel.cfg";
    const PanelConfig config = read_panel_config(cfg);
    PanelHost host(module.file, module.options);
    const BitmapFiles files =
        BitmapFiles::for_module(host.module(), options.text("--bitmaps").value_or(""));
    PanelPlacement placement(host, config, gauge_sizes(files));
    // No single window is picked out here, unlike render with --window. The result is kept for the
    // exit status, since the profile is still printed when something was left out.
    const bool left_out = report_findings(cfg, placement.findings(), std::nullopt, std::cerr);
    if (has_errors(placement.findings())) return kExitBadInput;
    placement.seed_windows();

    // Each gauge once, however often the panel places it.
    std::vector<GAUGEHDR*> gauges;
    // Compared by header pointer; the linear search keeps the drawing order, which a sorted set
    // would lose.
    for (GAUGEHDR* g : placement.shown_gauges())
        if (std::find(gauges.begin(), gauges.end(), g) == gauges.end()) gauges.push_back(g);

    const auto profile = std::make_shared<UpdateProfile>(UpdateProfile::Clock::duration::max());
    host.set_update_profile(profile);
    // One update of each gauge per round, not all updates of one gauge in a row: with gauges A and
    // B and 2 updates the order is A, B, A, B.
    for (long long round = 0; round < updates; ++round)
        for (GAUGEHDR* g : gauges) host.update(g);
    // Detached before the results are read; the local shared_ptr keeps the profile alive for
    // costs().
    host.set_update_profile(nullptr);

    const std::string loader = loader_name(host.module());
    for (const UpdateProfile::GaugeCost& cost : profile->costs(UpdateProfile::Clock::now())) {
        std::cout << JsonLine()
                         .text("gauge", cost.gauge->name)
                         .number("median_us", cost.median_us)
                         .integer("updates", static_cast<int64_t>(cost.updates))
                         .text("loader", loader)
                         .str()
                  << '\n';
    }
    return left_out ? kExitLeftOut : kExitDone;
}

}  // namespace orrin::host
