/*
 * Turns the gauge lines of a panel configuration into boxes within their windows, and gathers
 * warnings for lines it can't place or whose box doesn't fit. The constructor does all of it: it
 * starts from the reader's findings, places the gauges window by window, checks window idents
 * against what was placed, and last sorts the findings by line. Placements and findings don't
 * change after that, while the host's window state is read anew each time a caller asks what is
 * shown.
 */
#include "panel_placement.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ascii_case.h"
#include "gauge_names.h"

namespace orrin::host {
namespace {

// A gauge drawn this many times its window's width or height is a typo, not
// a placement.
constexpr double kMaxTimesWindow = 4.0;

// The window idents that the window gauges open and close, as their mouse
// handlers pass them to the host.
struct WindowGaugeIdents {
    const char* gauge;
    std::vector<uint32_t> idents;
};

// Names are matched in any letter case, and a gauge missing from this table is simply not checked
// for its window idents.
const std::vector<WindowGaugeIdents>& window_gauge_idents() {
    static const std::vector<WindowGaugeIdents> table = {
        {"Panel Manager", {20, 50, 10, 60, 225, 30}},
        {"Panel Manager2", {20, 50, 10, 60, 225, 30}},
        {"Panel Manager Switch", {110}},
        {"Radio Popup", {30}},
        {"Icon Panel", {10, 20, 30, 50, 70, 60}},
        {"Window Close 10", {10}},
        {"Window Close 20", {20}},
        {"Window Close 30", {30}},
        {"Window Close 50", {50}},
        {"Window Close 60", {60}},
        {"Window Close 70", {70}},
        {"Window Close 80", {80}},
        {"Window Close 90", {90}},
        {"Window Toggle 20", {20}},
        {"Window Toggle 30", {30}},
        {"Window Toggle 40", {40}},
        {"Window Toggle 0-28", {28, 0}},
        {"Compass Toggle", {200}},
    };
    return table;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string size_text(double width, double height) {
    return std::to_string(std::lround(std::min(width, 1e15))) + " x " +
           std::to_string(std::lround(std::min(height, 1e15)));
}

}  // namespace

// The returned function holds files by reference, so files must outlive it. The background is the
// first entry of the element list; a null gauge, an empty list or an unreadable bitmap gives a
// default size.
GaugeSizes gauge_sizes(const BitmapFiles& files) {
    return {[&files](GAUGEHDR* gauge) -> PixelSize {
                if (gauge == nullptr || gauge->element_list == nullptr ||
                    gauge->element_list[0] == nullptr)
                    return {};
                const auto file = files.read(gauge->element_list[0]->bitmap);
                return file ? bmp_size(*file) : PixelSize{};
            },
            files.missing_folder()};
}

// A width alone scales the height with it: 200 wide for a 100 x 50 gauge gives 200 * 50 / 100 =
// 100 high. A height alone leaves the width natural, unscaled. The division needs a natural width
// other than zero, so place_gauges drops empty sizes before calling this.
PanelRect gauge_box(const PanelGauge& gauge, PixelSize natural) {
    const double width = gauge.width.value_or(natural.width);
    const double height = gauge.height  ? *gauge.height
                          : gauge.width ? width * natural.height / natural.width
                                        : natural.height;
    return {static_cast<double>(gauge.x), static_cast<double>(gauge.y), width, height};
}

PanelPlacement::PanelPlacement(PanelHost& host, const PanelConfig& config, const GaugeSizes& sizes)
    : host_(host), config_(config), findings_(config.findings) {
    for (std::size_t i = 0; i < config_.windows.size(); ++i) {
        windows_.push_back({&config_.windows[i], {}});
        place_gauges(i, sizes);
    }
    check_window_idents();
    // The sort is stable, so findings on one line keep the order they were made in: the reader's
    // first, then the placement's.
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const PanelFinding& a, const PanelFinding& b) { return a.line < b.line; });
}

void PanelPlacement::place_gauges(std::size_t window_index, const GaugeSizes& sizes) {
    // A reference into windows_, good only while that vector doesn't grow: the constructor adds
    // the window's entry before this call, and nothing below adds another.
    WindowPlaces& placed = windows_[window_index];
    const PanelWindow& w = *placed.window;
    const PixelRect window_pixels{0, 0, w.width, w.height};
    for (const PanelGauge& g : w.gauges) {
        const bool ours = equal_ignoring_case(g.module, "orrin");
        GAUGEHDR* header = ours ? host_.find_gauge(g.name) : nullptr;
        const auto warn = [&](const std::string& message) {
            findings_.push_back({FindingKind::warning, g.line, window_index, message});
        };
        if (header == nullptr) {
            warn(ours ? "no gauge named " + quoted(g.name) + " in the module" +
                            gauge_name_hint(host_, g.name)
                      : "gauge of another module: " + g.module + "!" + g.name);
            continue;
        }
        const PixelSize natural = sizes.size_of(header);
        if (natural.empty() && sizes.missing_folder) {
            if (!bitmaps_folder_reported_)
                findings_.push_back(
                    {FindingKind::warning, 0, std::nullopt,
                     missing_folder_text(*sizes.missing_folder) + "; the gauges are left out"});
            bitmaps_folder_reported_ = true;
            continue;
        }
        if (natural.empty()) {
            warn("gauge " + quoted(g.name) + " has no background bitmap");
            continue;
        }
        const PanelRect box = gauge_box(g, natural);
        const std::string drawn = size_text(box.width, box.height);
        if (box.width > kMaxPanelPixels || box.height > kMaxPanelPixels) {
            warn("gauge " + quoted(g.name) + " would be drawn " + drawn + ", more than " +
                 std::to_string(kMaxPanelPixels) + " pixels; left out");
            continue;
        }
        // A window 100 wide takes a gauge up to 400 wide; one 401 wide is left out. A window
        // without a width gives nothing to measure against, so its gauges skip this check and the
        // next.
        if (w.width > 0 &&
            (box.width > kMaxTimesWindow * w.width || box.height > kMaxTimesWindow * w.height)) {
            warn("gauge " + quoted(g.name) + " would be drawn " + drawn +
                 ", many times its window (" + size_text(w.width, w.height) + "); left out");
            continue;
        }
        if (w.width > 0) {
            const PixelRect pixels = whole_pixels(box);
            const std::string where = "gauge " + quoted(g.name) + " at " + std::to_string(g.x) +
                                      ", " + std::to_string(g.y) + " (" + drawn + ")";
            // Both cases only warn: the gauge is still placed, unlike those above that end in
            // continue.
            if (!pixels.intersects(window_pixels))
                warn(where + " lies outside its window (" + size_text(w.width, w.height) +
                     "); not seen");
            else if (!window_pixels.contains(pixels))
                warn(where + " reaches past its window (" + size_text(w.width, w.height) +
                     "); cut off");
        }
        placed.gauges.push_back({&g, header, natural, box});
    }
}

// Runs after all windows are placed, as it reads their gauges; a gauge line that was left out
// gives no finding here. With a window 28 but no window 0, "Window Toggle 0-28" is reported with 0
// missing.
void PanelPlacement::check_window_idents() {
    std::set<uint32_t> idents;
    for (const PanelWindow& w : config_.windows)
        if (const auto ident = w.numeric_ident()) idents.insert(*ident);
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        for (const GaugePlace& g : windows_[i].gauges) {
            for (const WindowGaugeIdents& known : window_gauge_idents()) {
                if (!equal_ignoring_case(g.gauge->name, known.gauge)) continue;
                std::string missing;
                for (uint32_t ident : known.idents)
                    if (idents.count(ident) == 0)
                        missing += (missing.empty() ? "" : ", ") + std::to_string(ident);
                if (!missing.empty())
                    findings_.push_back({FindingKind::warning, g.line->line, i,
                                         quoted(known.gauge) + " opens and closes window ident " +
                                             missing + ", but no window has it"});
            }
        }
    }
}

PixelSize PanelPlacement::screen_size() const {
    if (config_.windows.empty()) return {};
    return {config_.windows.front().width, config_.windows.front().height};
}

void PanelPlacement::seed_windows() {
    for (const PanelWindow& w : config_.windows)
        if (const auto ident = w.numeric_ident()) host_.set_window_visible(*ident, w.visible);
}

// A window without a width stays hidden even when the host has its ident open. Windows with a
// width that share a numeric ident show and hide together, as they ask for the same host state.
bool PanelPlacement::shown(const PanelWindow& window) const {
    if (window.width <= 0) return false;
    const auto ident = window.numeric_ident();
    return ident ? host_.window_visible(*ident) : window.visible;
}

std::vector<GAUGEHDR*> PanelPlacement::shown_gauges() const {
    std::vector<GAUGEHDR*> out;
    for (const WindowPlaces& w : windows_)
        if (shown(*w.window))
            for (const GaugePlace& g : w.gauges) out.push_back(g.gauge);
    return out;
}

}  // namespace orrin::host
