#include "render_command.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "ascii_case.h"
#include "bitmap_store.h"
#include "gauge_renderer.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_renderer.h"
#include "picture_compare.h"
#include "quiet_qt_messages.h"
#include "script_runner.h"

namespace orrin::render {

const char* const kRenderUsage =
    "orrin-host [--module FILE] render (--gauge NAME | --aircraft DIR) --out FILE.png\n"
    "    [--window IDENT]     one window of the aircraft's panel alone (ident or section name)\n"
    "    [--script SCRIPT]    a host script run first (tokens, clicks, windows)\n"
    "    [--bitmaps DIR]      the artwork from DIR instead of the module's own\n"
    "    [--scale F]          the picture F times larger or smaller (0.05 to 16)\n"
    "    [--compare REF.png [--tolerance N]]\n"
    "                         differs when more than N pixels (default 0) differ by more\n"
    "                         than a few levels; then writes FILE.diff.png beside FILE.png\n"
    "  exit status: 0 drawn as written; 1 differs from REF.png; 2 bad usage, an unreadable\n"
    "  file or reference, or a bad script line; 3 drawn, but something was left out (each\n"
    "  on standard error with its file and line)\n";

namespace {

constexpr const char* kShortUsage =
    "usage: orrin-host render (--gauge NAME | --aircraft DIR) --out FILE.png [options] "
    "(orrin-host --help lists them)\n";

constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 16.0;

struct Options {
    std::string gauge;
    std::filesystem::path aircraft;
    std::filesystem::path out;
    std::filesystem::path script;
    std::filesystem::path bitmaps;
    std::filesystem::path compare;
    std::optional<std::string> window;
    int64_t tolerance_pixels = 0;
    double scale = 1.0;
};

// A specific error: the message and one line of usage.
int usage_error(const std::string& message) {
    std::cerr << "orrin-host: render: " << message << '\n' << kShortUsage;
    return kRenderFailed;
}

// A file that cannot be used: the message alone.
int file_error(const std::string& message) {
    std::cerr << "orrin-host: render: " << message << '\n';
    return kRenderFailed;
}

std::optional<double> parse_scale(const std::string& text) {
    char* end = nullptr;
    const double scale = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(scale >= kMinScale && scale <= kMaxScale))
        return std::nullopt;
    return scale;
}

std::optional<int64_t> parse_tolerance(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || n < 0) return std::nullopt;
    return n;
}

std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    bool tolerance_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            error = flag.rfind("--", 0) == 0 ? "missing value after " + flag
                                             : "unexpected argument " + flag;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (flag == "--gauge") {
            o.gauge = value;
        } else if (flag == "--aircraft") {
            o.aircraft = value;
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--script") {
            o.script = value;
        } else if (flag == "--bitmaps") {
            o.bitmaps = value;
        } else if (flag == "--compare") {
            o.compare = value;
        } else if (flag == "--window") {
            o.window = value;
        } else if (flag == "--tolerance") {
            const auto n = parse_tolerance(value);
            if (!n) {
                error = "--tolerance is a number of pixels, 0 or more, not " + value;
                return std::nullopt;
            }
            o.tolerance_pixels = *n;
            tolerance_given = true;
        } else if (flag == "--scale") {
            const auto scale = parse_scale(value);
            if (!scale) {
                error = "--scale is a number from 0.05 to 16, not " + value;
                return std::nullopt;
            }
            o.scale = *scale;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    if (o.gauge.empty() == o.aircraft.empty())
        error = "give either --gauge or --aircraft";
    else if (o.out.empty())
        error = "--out is needed";
    else if (o.window && o.aircraft.empty())
        error = "--window draws a window of an aircraft's panel: give --aircraft";
    else if (tolerance_given && o.compare.empty())
        error = "--tolerance goes with --compare";
    if (!error.empty()) return std::nullopt;
    return o;
}

// Runs the script, if any; false after a bad line or a script that cannot
// be opened (reported).
bool run_script(host::PanelHost& host, const std::filesystem::path& script) {
    if (script.empty()) return true;
    std::ifstream in(script);
    if (!in) {
        std::cerr << "orrin-host: render: cannot open script " << script.string() << '\n';
        return false;
    }
    try {
        host::run_script(host, in, script.string(), std::cout);
    } catch (const host::ScriptError& e) {
        std::cout.flush();
        std::cerr << "orrin-host: " << e.what() << '\n';
        return false;
    }
    return true;
}

// Reports each bitmap the drawing missed; true when there was one.
bool report_missing(const BitmapStore& bitmaps) {
    for (uint32_t number : bitmaps.missing())
        std::cerr << "orrin-host: render: bitmap 0x" << std::hex << number << std::dec
                  << " not found in " << bitmaps.source() << '\n';
    return !bitmaps.missing().empty();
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

// FILE.png -> FILE.diff.png
std::filesystem::path difference_path(const std::filesystem::path& out) {
    std::filesystem::path diff = out;
    diff.replace_filename(out.stem().string() + ".diff.png");
    return diff;
}

// The reference comparison: kRenderDrawn when the picture matches it,
// kRenderDiffers (and the difference picture written) when it does not,
// kRenderFailed when the reference cannot be used.
int compare(const QImage& image, const Options& options) {
    QImageReader reader(QString::fromStdString(options.compare.string()));
    const QImage reference = reader.read();
    if (reference.isNull())
        return file_error("cannot read the reference " + options.compare.string() + ": " +
                          reader.errorString().toStdString());
    if (reference.size() != image.size())
        return file_error("the reference " + options.compare.string() + " is " +
                          std::to_string(reference.width()) + " x " +
                          std::to_string(reference.height()) + ", the picture " +
                          std::to_string(image.width()) + " x " + std::to_string(image.height()));
    const PictureDifference difference = compare_pictures(image, reference);
    if (difference.pixels <= options.tolerance_pixels) return kRenderDrawn;
    const std::filesystem::path diff = difference_path(options.out);
    std::cerr << "orrin-host: render: " << options.out.string() << " differs from "
              << options.compare.string() << " in " << difference.pixels << " pixels (tolerance "
              << options.tolerance_pixels << ")";
    if (save(difference.picture, diff)) std::cerr << "; where: " << diff.string();
    std::cerr << '\n';
    return kRenderDiffers;
}

// Saves the picture and holds it against the reference; the exit status.
int finish(const QImage& image, const Options& options, bool left_out) {
    if (!save(image, options.out)) return kRenderFailed;
    if (!options.compare.empty()) {
        const int compared = compare(image, options);
        if (compared != kRenderDrawn) return compared;
    }
    return left_out ? kRenderIncomplete : kRenderDrawn;
}

bool fits(QSize size, double scale) {
    return std::lround(size.width() * scale) <= kMaxPanelPixels &&
           std::lround(size.height() * scale) <= kMaxPanelPixels;
}

std::string scaled_size_error(QSize size, double scale) {
    return "the picture would be " + std::to_string(std::lround(size.width() * scale)) + " x " +
           std::to_string(std::lround(size.height() * scale)) + ", more than " +
           std::to_string(kMaxPanelPixels) + " pixels; give a smaller --scale";
}

// The gauge at its background's size, its needles at rest after the script.
int render_gauge(host::PanelHost& host, BitmapStore& bitmaps, const Options& options) {
    GAUGEHDR* gauge = host.find_gauge(options.gauge);
    if (gauge == nullptr) return usage_error("no gauge named \"" + options.gauge + "\"");
    if (!run_script(host, options.script)) return kRenderFailed;
    host.settle(gauge);
    const QSize size = gauge_size(bitmaps, gauge);
    if (size.isEmpty()) {
        report_missing(bitmaps);
        return file_error("the gauge's background bitmap is missing");
    }
    if (!fits(size, options.scale)) return usage_error(scaled_size_error(size, options.scale));
    const auto scaled = [&](int length) {
        return std::max(1, static_cast<int>(std::lround(length * options.scale)));
    };
    QImage image(QSize(scaled(size.width()), scaled(size.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Canvas canvas(image, image.rect());
    GaugeRenderer(host, bitmaps).draw(canvas, gauge, image.rect());
    return finish(image, options, report_missing(bitmaps));
}

// The window named by --window: its ident as written (any letter case), or
// its section name.
const WindowLayout* find_window(const PanelLayout& layout, const std::string& name) {
    for (const WindowLayout& w : layout.windows())
        if (host::equal_ignoring_case(w.window->ident, name) ||
            host::equal_ignoring_case(w.window->section, name))
            return &w;
    return nullptr;
}

// The aircraft's panel at the size of its main window (or one window), with
// the windows the script leaves shown, their needles at rest.
int render_aircraft(host::PanelHost& host, BitmapStore& bitmaps, const Options& options) {
    const std::filesystem::path cfg = options.aircraft / "Panel" / "Panel.cfg";
    PanelConfig config;
    try {
        config = read_panel_config(cfg);
    } catch (const std::runtime_error& e) {
        return file_error(e.what());
    }
    if (config.unreadable) {
        report_problems(cfg, config.problems);
        return kRenderFailed;
    }
    PanelLayout layout(host, bitmaps, config);
    const WindowLayout* alone = nullptr;
    QSize size = layout.screen_size();
    if (options.window) {
        alone = find_window(layout, *options.window);
        if (alone == nullptr)
            return usage_error("no window with ident or section " + *options.window + " in " +
                               cfg.string());
        size = QSize(alone->window->width, alone->window->height);
    }
    report_problems(cfg, layout.problems());
    if (config.windows.empty()) return file_error(cfg.string() + " has no [WindowNN] sections");
    if (size.isEmpty())
        return file_error(cfg.string() + ": [" +
                          (alone != nullptr ? alone->window : &config.windows.front())->section +
                          "] has no size_mm; there is nothing to draw");
    if (!fits(size, options.scale)) return usage_error(scaled_size_error(size, options.scale));

    layout.seed_windows();
    if (!run_script(host, options.script)) return kRenderFailed;
    if (alone != nullptr) {
        for (const PlacedGauge& g : alone->gauges) host.settle(g.gauge);
    } else {
        for (GAUGEHDR* gauge : layout.shown_gauges()) host.settle(gauge);
    }
    PanelRenderer renderer(host, bitmaps, layout);
    const QImage image = alone != nullptr ? renderer.render_window(*alone, options.scale)
                                          : renderer.render(options.scale);
    const bool missing = report_missing(bitmaps);
    return finish(image, options, missing || !layout.problems().empty());
}

}  // namespace

int render_command(const std::filesystem::path& module_file,
                   const host::ModuleOptions& module_options,
                   const std::vector<std::string>& args) {
    std::string error;
    const std::optional<Options> options = parse(args, error);
    if (!options) return usage_error(error);

    // Drawing needs Qt's font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quiet_runtime_folder_warning();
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
