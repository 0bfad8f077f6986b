#include "render_command.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "bitmap_store.h"
#include "gauge_renderer.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_renderer.h"
#include "script_runner.h"

namespace orrin::render {
namespace {

struct Options {
    std::string gauge;
    std::filesystem::path aircraft;
    std::filesystem::path out;
    std::filesystem::path script;
    std::filesystem::path bitmaps;
};

int fail(const std::string& message) {
    std::cerr << "orrin-host: render: " << message << '\n'
              << "usage: orrin-host render (--gauge NAME | --aircraft DIR) --out FILE.png "
                 "[--script SCRIPT] "
                 "[--bitmaps DIR]\n";
    return 1;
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
        if (flag == "--gauge")
            o.gauge = value;
        else if (flag == "--aircraft")
            o.aircraft = value;
        else if (flag == "--out")
            o.out = value;
        else if (flag == "--script")
            o.script = value;
        else if (flag == "--bitmaps")
            o.bitmaps = value;
        else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    if (o.gauge.empty() == o.aircraft.empty())
        error = "give either --gauge or --aircraft";
    else if (o.out.empty())
        error = "--out is needed";
    if (!error.empty()) return std::nullopt;
    return o;
}

// Runs the script, if any; false after a bad line (reported).
bool run_script(host::PanelHost& host, const std::filesystem::path& script) {
    if (script.empty()) return true;
    std::ifstream in(script);
    if (!in) throw host::HostError("cannot open script " + script.string());
    try {
        host::run_script(host, in, script.string(), std::cout);
    } catch (const host::ScriptError& e) {
        std::cout.flush();
        std::cerr << "orrin-host: " << e.what() << '\n';
        return false;
    }
    return true;
}

void report_missing(const BitmapStore& bitmaps) {
    for (uint32_t number : bitmaps.missing())
        std::cerr << "orrin-host: render: bitmap 0x" << std::hex << number << std::dec
                  << " not found in " << bitmaps.source() << '\n';
}

bool save(const QImage& image, const std::filesystem::path& out) {
    std::error_code ignored;  // a folder that cannot be made shows in the writer's error
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ignored);
    QImageWriter writer(QString::fromStdString(out.string()), "png");
    if (writer.write(image)) return true;
    std::cerr << "orrin-host: render: cannot write " << out.string() << ": "
              << writer.errorString().toStdString() << '\n';
    return false;
}

void report_problems(const std::filesystem::path& cfg, const std::vector<PanelProblem>& problems) {
    for (const PanelProblem& p : problems)
        std::cerr << "orrin-host: " << cfg.string() << " line " << p.line << ": " << p.message
                  << '\n';
}

// The gauge at its background's size, its needles at rest after the script.
int render_gauge(host::PanelHost& host, BitmapStore& bitmaps, const Options& options) {
    GAUGEHDR* gauge = host.find_gauge(options.gauge);
    if (gauge == nullptr) return fail("no gauge named \"" + options.gauge + "\"");
    if (!run_script(host, options.script)) return 2;
    host.settle(gauge);
    if (gauge_size(bitmaps, gauge).isEmpty()) {
        report_missing(bitmaps);
        return fail("the gauge's background bitmap is missing");
    }
    const QImage image = GaugeRenderer(host, bitmaps).render(gauge);
    report_missing(bitmaps);
    return save(image, options.out) ? 0 : 1;
}

// The aircraft's panel at the size of its main window, with the windows the
// script leaves shown, their needles at rest.
int render_aircraft(host::PanelHost& host, BitmapStore& bitmaps, const Options& options) {
    const std::filesystem::path cfg = options.aircraft / "Panel" / "Panel.cfg";
    PanelConfig config;
    try {
        config = read_panel_config(cfg);
    } catch (const std::runtime_error& e) {
        return fail(e.what());
    }
    report_problems(cfg, config.problems);
    if (config.windows.empty()) return fail(cfg.string() + " has no windows");

    PanelLayout layout(host, bitmaps, config);
    layout.seed_windows();
    if (!run_script(host, options.script)) return 2;
    for (GAUGEHDR* gauge : layout.shown_gauges()) host.settle(gauge);
    const QImage image = PanelRenderer(host, bitmaps, layout).render();
    report_problems(cfg, layout.problems());
    report_missing(bitmaps);
    return save(image, options.out) ? 0 : 1;
}

}  // namespace

int render_command(const std::filesystem::path& module_file,
                   const host::ModuleOptions& module_options, const std::vector<std::string>& args) {
    std::string error;
    const std::optional<Options> options = parse(args, error);
    if (!options) return fail(error);

    // Drawing needs Qt's font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "orrin-host";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    host::PanelHost host(module_file, module_options);
    const std::unique_ptr<BitmapStore> bitmaps =
        BitmapStore::for_module(host.module(), options->bitmaps);
    return options->gauge.empty() ? render_aircraft(host, *bitmaps, *options)
                                  : render_gauge(host, *bitmaps, *options);
}

}  // namespace orrin::render
