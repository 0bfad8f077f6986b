/*
 * Draws one gauge, an aircraft's panel or a single window of it into a PNG file, and can hold the
 * result against a reference picture. render_command parses the options, starts Qt, loads the
 * module and its artwork, and passes control to render_gauge or render_aircraft. Both run the
 * script and settle the needles before drawing, and a finished picture goes to finish, which saves
 * it, compares it and picks the exit status. Trouble with files is printed here and returned as a
 * status, while UsageError and HostError pass through to the caller.
 */
#include "render_command.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "ascii_case.h"
#include "bitmap_store.h"
#include "exit_status.h"
#include "finding_report.h"
#include "gauge_names.h"
#include "gauge_renderer.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_renderer.h"
#include "picture_compare.h"
#include "quiet_qt_messages.h"
#include "script_runner.h"

namespace orrin::render {

const std::vector<host::OptionSpec> kRenderOptions = {
    {"--gauge", true},  {"--aircraft", true},  {"--out", true},
    {"--script", true}, {"--bitmaps", true},   {"--compare", true},
    {"--window", true}, {"--tolerance", true}, {"--scale", true},
};

const char* const kRenderUsage =
    "orrin-host render (--gauge NAME | --aircraft DIR) --out FILE.png\n"
    "    [--window IDENT]     one window of the aircraft's panel alone (ident or section name)\n"
    "    [--script SCRIPT]    a host script run first (tokens, clicks, windows)\n"
    "    [--bitmaps DIR]      the artwork from DIR instead of the module's own\n"
    "    [--scale F]          the picture F times larger or smaller (0.05 to 16)\n"
    "    [--compare REF.png [--tolerance N]]\n"
    "                         differs (exit status 1) when more than N pixels (default 0)\n"
    "                         differ by more than a few levels; then writes FILE.diff.png\n"
    "                         beside FILE.png\n"
    "  what of the panel is not drawn as written goes to standard error, each with its file\n"
    "  and line (exit status 3); with --window, what is found in the other windows as notes\n";

namespace {

using host::kExitBadInput;
using host::kExitDone;
using host::kExitLeftOut;
using host::kExitSaidNo;
using host::UsageError;

constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 16.0;

// The command line after parse has checked it: exactly one of gauge and aircraft is set. An empty
// string or path means the option was not given; window is an optional instead, so an empty name
// still counts as given.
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

// A file that cannot be used: the message alone.
int file_error(const std::string& message) {
    std::cerr << "orrin-host: render: " << message << '\n';
    return kExitBadInput;
}

Options parse(const host::CommandOptions& given) {
    given.expect_words(0);
    Options o;
    o.gauge = given.text("--gauge").value_or("");
    o.aircraft = given.text("--aircraft").value_or("");
    o.out = given.text("--out").value_or("");
    o.script = given.text("--script").value_or("");
    o.bitmaps = given.text("--bitmaps").value_or("");
    o.compare = given.text("--compare").value_or("");
    o.window = given.text("--window");
    // Kept as an optional until the check below, so that even an explicit --tolerance 0 is refused
    // without --compare.
    const auto tolerance = given.whole("--tolerance", 0, INT64_MAX);
    o.tolerance_pixels = tolerance.value_or(0);
    o.scale = given.number("--scale", kMinScale, kMaxScale).value_or(1.0);
    // Both empty means neither was given, both filled means both were; either way the two sides
    // are equal and the command is refused.
    if (o.gauge.empty() == o.aircraft.empty())
        throw UsageError("give either --gauge or --aircraft");
    if (o.out.empty()) throw UsageError("--out is needed");
    if (o.window && o.aircraft.empty())
        throw UsageError("--window draws a window of an aircraft's panel: give --aircraft");
    if (tolerance && o.compare.empty()) throw UsageError("--tolerance goes with --compare");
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
        // The script's lines already written go out ahead of the error, so the two read in order
        // when they share a terminal.
        std::cout.flush();
        std::cerr << "orrin-host: " << e.what() << '\n';
        return false;
    }
    return true;
}

// Reports each bitmap the drawing missed (or once the folder they were
// looked for in, when it is missing); true when there was one.
bool report_missing(const BitmapStore& bitmaps) {
    if (bitmaps.missing().empty()) return false;
    // With the folder itself missing, one line about it stands for the whole list of bitmap
    // numbers.
    if (const auto folder = bitmaps.files().missing_folder()) {
        std::cerr << "orrin-host: render: " << host::missing_folder_text(*folder) << '\n';
        return true;
    }
    for (uint32_t number : bitmaps.missing())
        std::cerr << "orrin-host: render: bitmap 0x" << std::hex << number << std::dec
                  << " not found in " << bitmaps.source() << '\n';
    return true;
}

bool save(const QImage& image, const std::filesystem::path& out) {
    std::error_code ignored;  // a folder that cannot be made shows in the writer's error
    // A bare file name such as gauge.png has no parent path, and then there is no folder to make.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ignored);
    // The format is named outright, so the file is a PNG whatever its extension says.
    QImageWriter writer(QString::fromStdString(out.string()), "png");
    if (writer.write(image)) return true;
    std::cerr << "orrin-host: render: cannot write " << out.string() << ": "
              << writer.errorString().toStdString() << '\n';
    return false;
}

// FILE.png -> FILE.diff.png
std::filesystem::path difference_path(const std::filesystem::path& out) {
    // Only the last extension is replaced and the folder stays: out/a.b.png becomes
    // out/a.b.diff.png.
    std::filesystem::path diff = out;
    diff.replace_filename(out.stem().string() + ".diff.png");
    return diff;
}

// The reference comparison: kExitDone when the picture matches it,
// kExitSaidNo (and the difference picture written) when it does not,
// kExitBadInput when the reference cannot be used.
int compare(const QImage& image, const Options& options) {
    QImageReader reader(QString::fromStdString(options.compare.string()));
    const QImage reference = reader.read();
    if (reference.isNull())
        return file_error("cannot read the reference " + options.compare.string() + ": " +
                          reader.errorString().toStdString());
    // compare_pictures walks both pictures by the first one's width and height, so unequal sizes
    // have to stop here.
    if (reference.size() != image.size())
        return file_error("the reference " + options.compare.string() + " is " +
                          std::to_string(reference.width()) + " x " +
                          std::to_string(reference.height()) + ", the picture " +
                          std::to_string(image.width()) + " x " + std::to_string(image.height()));
    const PictureDifference difference = compare_pictures(image, reference);
    // The tolerance itself still passes: with --tolerance 5, five differing pixels match and six
    // do not.
    if (difference.pixels <= options.tolerance_pixels) return kExitDone;
    const std::filesystem::path diff = difference_path(options.out);
    std::cerr << "orrin-host: render: " << options.out.string() << " differs from "
              << options.compare.string() << " in " << difference.pixels << " pixels (tolerance "
              << options.tolerance_pixels << ")";
    // The status stays kExitSaidNo even when the difference picture cannot be written; the message
    // then just names no file for it.
    if (save(difference.picture, diff)) std::cerr << "; where: " << diff.string();
    std::cerr << '\n';
    return kExitSaidNo;
}

// Saves the picture and holds it against the reference; the exit status.
int finish(const QImage& image, const Options& options, bool left_out) {
    // Saved before the comparison, so the drawn picture is there to look at when it differs or the
    // reference cannot be read.
    if (!save(image, options.out)) return kExitBadInput;
    if (!options.compare.empty()) {
        // A failed comparison outranks left_out: kExitLeftOut is returned only when the picture
        // matches or no reference was given.
        const int compared = compare(image, options);
        if (compared != kExitDone) return compared;
    }
    return left_out ? kExitLeftOut : kExitDone;
}

// Tests each side on its own after scaling, rounded the same way as render_gauge rounds the
// picture's sides. A side of exactly kMaxPanelPixels still fits.
bool fits(QSize size, double scale) {
    return std::lround(size.width() * scale) <= host::kMaxPanelPixels &&
           std::lround(size.height() * scale) <= host::kMaxPanelPixels;
}

UsageError scaled_size_error(QSize size, double scale) {
    return UsageError("the picture would be " + std::to_string(std::lround(size.width() * scale)) +
                      " x " + std::to_string(std::lround(size.height() * scale)) + ", more than " +
                      std::to_string(host::kMaxPanelPixels) + " pixels; give a smaller --scale");
}

// The gauge at its background's size, its needles at rest after the script.
int render_gauge(host::PanelHost& host, BitmapStore& bitmaps, const Options& options) {
    // Looked up before the script runs, so a misspelt name fails without any of the script's
    // effects or output.
    GAUGEHDR* gauge = host.find_gauge(options.gauge);
    if (gauge == nullptr)
        throw host::HostError("no gauge named \"" + options.gauge + "\" in the module" +
                              host::gauge_name_hint(host, options.gauge));
    if (!run_script(host, options.script)) return kExitBadInput;
    // Settled after the script, so that the needles come to rest at the values the script leaves
    // behind.
    host.settle(gauge);
    const QSize size = gauge_size(bitmaps, gauge);
    // An empty size is taken as a missing background: the bitmaps not found are listed first, then
    // the error that ends the command.
    if (size.isEmpty()) {
        report_missing(bitmaps);
        return file_error("the gauge's background bitmap is missing");
    }
    if (!fits(size, options.scale)) throw scaled_size_error(size, options.scale);
    const auto scaled = [&](int length) {
        // At least one pixel, because a QImage with a side of 0 is a null image: a side of 5 at
        // scale 0.05 is 0.25, which rounds to 0 and is raised to 1.
        return std::max(1, static_cast<int>(std::lround(length * options.scale)));
    };
    QImage image(QSize(scaled(size.width()), scaled(size.height())),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; the fill leaves whatever the gauge does not cover
    // transparent.
    image.fill(Qt::transparent);
    Canvas canvas(image, image.rect());
    GaugeRenderer(host, bitmaps).draw(canvas, gauge, image.rect());
    // The argument is evaluated before finish starts, so missing bitmaps are reported even if the
    // picture then cannot be saved.
    return finish(image, options, report_missing(bitmaps));
}

// The window named by --window: its ident as written (any letter case), or
// its section name.
const WindowLayout* find_window(const PanelLayout& layout, const std::string& name) {
    // The first window in layout order that matches by either name wins. The pointer returned
    // leads into the layout's own list, so it must not outlive the layout.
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
    const host::PanelConfig config = host::read_panel_config(cfg);
    PanelLayout layout(host, bitmaps, config);
    const WindowLayout* alone = nullptr;
    if (options.window) {
        alone = find_window(layout, *options.window);
        if (alone == nullptr)
            throw UsageError("no window with ident or section " + *options.window + " in " +
                             cfg.string());
    }
    // The pointer's distance from the start of the list is the window's index, 2 for the third
    // window. It tells report_findings which window is being drawn; nullopt stands for the whole
    // panel.
    const auto alone_index = alone != nullptr
                                 ? std::optional<std::size_t>(alone - layout.windows().data())
                                 : std::nullopt;
    const bool left_out = host::report_findings(cfg, layout.findings(), alone_index, std::cerr);
    if (host::has_errors(layout.findings())) return kExitBadInput;
    const QSize size = alone != nullptr ? QSize(alone->window->width, alone->window->height)
                                        : layout.screen_size();
    if (size.isEmpty())
        return file_error(cfg.string() + ": [" +
                          (alone != nullptr ? alone->window : &config.windows.front())->section +
                          "] has no size_mm; there is nothing to draw");
    // Checked before the script, so a scale that is too large is refused without running it. The
    // window sizes come from the configuration, so no drawing is needed to know them.
    if (!fits(size, options.scale)) throw scaled_size_error(size, options.scale);

    // Seeded before the script, so that windows the script opens or closes are changes on top of
    // the panel's starting state.
    layout.seed_windows();
    if (!run_script(host, options.script)) return kExitBadInput;
    // A window drawn alone has its own gauges settled without asking whether it is shown. For the
    // whole panel the shown gauges are asked for only now, after the script, so that its changes
    // to the windows count.
    if (alone != nullptr) {
        for (const PlacedGauge& g : alone->gauges) host.settle(g.gauge);
    } else {
        for (GAUGEHDR* gauge : layout.shown_gauges()) host.settle(gauge);
    }
    PanelRenderer renderer(host, bitmaps, layout);
    const QImage image = alone != nullptr ? renderer.render_window(*alone, options.scale)
                                          : renderer.render(options.scale);
    // Asked after the rendering, which is what finds bitmaps missing. A missing bitmap and a
    // finding that left something out lead to the same exit status.
    const bool missing = report_missing(bitmaps);
    return finish(image, options, missing || left_out);
}

}  // namespace

int render_command(const host::ModuleChoice& module, const host::CommandOptions& given) {
    // Parsed first, so that wrong usage is reported before Qt starts or the module loads.
    const Options options = parse(given);

    // Drawing needs Qt's font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quiet_runtime_folder_warning();
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are locals declared ahead of it. The name is a writable array because argv takes char*, not
    // const char*.
    int argc = 1;
    char name[] = "orrin-host";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    host::PanelHost host(module.file, module.options);
    // Declared after app and host, so the bitmaps are released first, then the host, and the Qt
    // application last.
    const std::unique_ptr<BitmapStore> bitmaps =
        BitmapStore::for_module(host.module(), options.bitmaps);
    // parse lets through exactly one of the two, so an empty gauge name means that an aircraft was
    // given.
    return options.gauge.empty() ? render_aircraft(host, *bitmaps, options)
                                 : render_gauge(host, *bitmaps, options);
}

}  // namespace orrin::render
