#include "profile_command.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "bitmap_store.h"
#include "exit_status.h"
#include "finding_report.h"
#include "json_line.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_renderer.h"
#include "quiet_qt_messages.h"
#include "script_runner.h"
#include "update_frame.h"
#include "update_profile.h"

namespace orrin::host {

const std::vector<OptionSpec> kProfileOptions = {
    {"--aircraft", true},
    {"--updates", true},
    {"--script", true},
    {"--bitmaps", true},
};

const char* const kProfileUsage =
    "orrin-host profile --aircraft DIR [--updates N] [--script FILE] [--bitmaps DIR]\n"
    "  each shown gauge's median update time as JSON lines, slowest first, with its window\n"
    "  and Panel.cfg line: N frames of the panel (1 to 100000, 20 by default), twenty a\n"
    "  second, each gauge updated once a frame and the panel drawn between frames, as the\n"
    "  workbench runs it; FILE, a host script, runs first (to open pop-ups)\n";

namespace {

constexpr long long kMaxUpdates = 100000;

// A gauge of the panel, where it is first placed.
struct Placed {
    GAUGEHDR* gauge = nullptr;
    const PanelWindow* window = nullptr;
    int line = 0;
};

// Each gauge of the windows shown once, at its first place in drawing order.
std::vector<Placed> shown_gauges(const render::PanelLayout& layout) {
    std::vector<Placed> out;
    for (const render::WindowLayout* w : layout.shown_windows())
        for (const render::PlacedGauge& g : w->gauges)
            if (std::none_of(out.begin(), out.end(),
                             [&](const Placed& p) { return p.gauge == g.gauge; }))
                out.push_back({g.gauge, w->window, g.line->line});
    return out;
}

// Runs the script, if any; its own output is not the profile's.
void run_script_first(PanelHost& host, const std::optional<std::string>& script) {
    if (!script) return;
    std::ifstream in(*script);
    if (!in) throw UsageError("cannot open script " + *script);
    std::ostringstream ignored;
    run_script(host, in, *script, ignored);
}

}  // namespace

int profile_command(const ModuleChoice& module, const CommandOptions& options) {
    options.expect_words(0);
    const auto aircraft = options.text("--aircraft");
    if (!aircraft) throw UsageError("--aircraft is needed");
    const long long frames = options.whole("--updates", 1, kMaxUpdates).value_or(20);

    // Drawing needs Qt's font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    render::quiet_runtime_folder_warning();
    int argc = 1;
    char name[] = "orrin-host";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    const std::filesystem::path cfg = std::filesystem::path(*aircraft) / "Panel" / "Panel.cfg";
    const PanelConfig config = read_panel_config(cfg);
    PanelHost host(module.file, module.options);
    const std::unique_ptr<render::BitmapStore> bitmaps =
        render::BitmapStore::for_module(host.module(), options.text("--bitmaps").value_or(""));
    render::PanelLayout layout(host, *bitmaps, config);
    const bool left_out = report_findings(cfg, layout.findings(), std::nullopt, std::cerr);
    if (has_errors(layout.findings())) return kExitBadInput;
    layout.seed_windows();
    run_script_first(host, options.text("--script"));

    // The first frame prepares every picture at its size; it is not timed.
    render::PanelRenderer renderer(host, *bitmaps, layout);
    QImage screen = renderer.render();
    const std::vector<Placed> gauges = shown_gauges(layout);
    const std::vector<GAUGEHDR*> frame_gauges = layout.shown_gauges();
    const auto profile = std::make_shared<UpdateProfile>(UpdateProfile::Clock::duration::max());
    auto frame_start = std::chrono::steady_clock::now();
    for (long long frame = 0; frame < frames; ++frame) {
        // A frame that ran late is followed at once, as the workbench's timer does.
        frame_start = std::max(frame_start + kFrameInterval, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(frame_start);
        host.set_update_profile(profile);
        update_frame(host, frame_gauges);
        host.set_update_profile(nullptr);
        renderer.render_changes_into(screen);
    }

    const std::string loader = loader_name(host.module());
    for (const UpdateProfile::GaugeCost& cost : profile->costs(UpdateProfile::Clock::now())) {
        const auto p = std::find_if(gauges.begin(), gauges.end(),
                                    [&](const Placed& g) { return g.gauge == cost.gauge; });
        std::cout << JsonLine()
                         .text("gauge", cost.gauge->name)
                         .text("window", p->window->ident.empty() ? p->window->section
                                                                  : p->window->ident)
                         .integer("line", p->line)
                         .number("median_us", cost.median_us)
                         .integer("updates", static_cast<int64_t>(cost.updates))
                         .text("loader", loader)
                         .str()
                  << '\n';
    }
    return left_out ? kExitLeftOut : kExitDone;
}

}  // namespace orrin::host
