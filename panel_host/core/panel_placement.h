// panel_placement.h - a Panel.cfg placed for the loaded module, in plain
// numbers: each gauge line resolved to its gauge once, at its own size and
// its box in its window, which windows are shown, and everything found on
// the way. The renderer's PanelLayout draws and hit-tests this placement;
// `orrin-host profile` updates its shown gauges without drawing them.
//
// Its findings are the one diagnosis of the panel, in file order: the
// reader's (panel_config.h), then gauges the module lacks (with the names
// near the one written) or that have no background bitmap (once, naming the
// folder, when the module's bitmaps folder is missing), gauges too large to
// draw, gauges wholly or partly outside their window, and window idents
// that a window gauge opens or closes but no window has. All of these are
// warnings: the rest of the panel is placed.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "bitmap_files.h"
#include "panel_config.h"
#include "panel_geometry.h"
#include "panel_host.h"

namespace orrin::host {

// Where the placement learns each gauge's own size.
struct GaugeSizes {
    // The size of the gauge's background bitmap; empty when it cannot be read.
    std::function<PixelSize(GAUGEHDR*)> size_of;
    // The bitmaps folder looked in, when there is no such folder.
    std::optional<std::filesystem::path> missing_folder;
};

// Sizes read from the headers of the module's bitmap files.
GaugeSizes gauge_sizes(const BitmapFiles& files);

// A gauge line that names a gauge of the loaded module with a background to
// draw.
struct GaugePlace {
    const PanelGauge* line = nullptr;
    GAUGEHDR* gauge = nullptr;
    PixelSize natural;  // the gauge's own pixels
    PanelRect box;      // in its window, whose top-left corner is (0, 0)
};

// A window of the Panel.cfg with the gauges it draws, in drawing order.
struct WindowPlaces {
    const PanelWindow* window = nullptr;
    std::vector<GaugePlace> gauges;
};

class PanelPlacement {
   public:
    // Resolves every gauge line of every window against the host's module;
    // the lines that name no gauge of it, a gauge without its background
    // bitmap, or a gauge larger than kMaxPanelPixels or many times its
    // window, are left out. The host and config outlive the placement.
    PanelPlacement(PanelHost& host, const PanelConfig& config, const GaugeSizes& sizes);

    const PanelConfig& config() const { return config_; }
    // The reader's findings and the placement's, in file order (stable by line).
    const std::vector<PanelFinding>& findings() const { return findings_; }
    // One per window of the Panel.cfg, in file order.
    const std::vector<WindowPlaces>& windows() const { return windows_; }

    // The screen is the size of the first window (the main panel).
    PixelSize screen_size() const;

    // Shows or hides windows as the Panel.cfg says, for the host's window
    // operations to start from.
    void seed_windows();
    // Whether the window is shown now: it has a size, and is open by the
    // host's state for a numeric ident, by its Panel.cfg line otherwise.
    bool shown(const PanelWindow& window) const;
    // The gauges of the windows shown now, in drawing order (a gauge placed
    // twice comes twice).
    std::vector<GAUGEHDR*> shown_gauges() const;

   private:
    void place_gauges(std::size_t window_index, const GaugeSizes& sizes);
    void check_window_idents();

    PanelHost& host_;
    const PanelConfig& config_;
    std::vector<WindowPlaces> windows_;
    std::vector<PanelFinding> findings_;
    bool bitmaps_folder_reported_ = false;
};

// The gauge's box in its window: a missing height keeps the gauge's
// proportions (natural is the gauge's own size), a missing width and height
// draw it at its own size.
PanelRect gauge_box(const PanelGauge& gauge, PixelSize natural);

}  // namespace orrin::host
