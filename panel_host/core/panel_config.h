// panel_config.h - an aircraft's Panel.cfg in the simulator's format:
//
//   [Window Titles]
//   Window00=Main Panel
//   [Window00]
//   size_mm=1600,1200          the window's size in panel units (our pixels)
//   position=7                 where it sits on the screen, 0..8 (top-left,
//                              top-centre, ..., bottom-right), or
//   window_pos=0.0,0.55        its top-left corner as fractions of the screen
//   visible=1
//   ident=30                   a number, or a name such as MAIN_PANEL
//   background_color=40,42,46
//   gauge00=Orrin!Airspeed, 100, 120, 200, 200
//
// Gauge lines give module!gauge, x, y and optionally width and height. What
// the reader finds is listed with its line (panel_finding.h): lines it
// cannot read, numbers that are not (naming the field and the text found),
// keys it does not know, keys given twice in a section (the first is read,
// as the simulator reads it) are warnings and never stop the rest of the
// file; the keys the simulator reads for its own windows and menus (nomenu,
// zorder, ...) pass without a word. A file in UTF-16 or UTF-32 (which the
// simulator does not read either), one without windows and one whose main
// window has no size are errors. A window larger than kMaxPanelPixels
// either way is refused: no screen shows it, and drawing it would only
// exhaust memory. [VcockpitNN] sections are kept apart: their gauges draw on
// the virtual cockpit's textures, not on the screen. The last line is read
// whether or not a line break ends it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panel_finding.h"

namespace orrin::host {

// The widest and highest a window or a gauge is drawn, in pixels.
inline constexpr int kMaxPanelPixels = 16384;

struct RgbColour {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const RgbColour&) const = default;
};

struct PanelGauge {
    std::string module;  // as written before '!'
    std::string name;
    int x = 0, y = 0;
    std::optional<int> width, height;
    int line = 0;
};

struct PanelWindow {
    std::string section;  // "Window00", "Vcockpit01"
    int line = 0;         // of the section header
    std::string title;
    std::string ident;  // as written; numeric_ident() when it is a number or MAIN_PANEL (0)
    int width = 0, height = 0;
    int position = 0;
    std::optional<std::pair<double, double>> window_pos;
    bool visible = false;
    RgbColour background{40, 42, 46};
    std::vector<PanelGauge> gauges;

    std::optional<uint32_t> numeric_ident() const;
};

struct PanelConfig {
    std::vector<PanelWindow> windows;    // [WindowNN], in file order
    std::vector<PanelWindow> vcockpits;  // [VcockpitNN]
    std::vector<PanelFinding> findings;  // in file order
};

PanelConfig read_panel_config(std::istream& in);

// Throws HostError when the file cannot be opened.
PanelConfig read_panel_config(const std::filesystem::path& file);

// The keys of a [WindowNN] section that the simulator reads for its own
// windows and menus and the host has no use for, which it passes over in
// silence (docs/panel_cfg.md lists them too).
const std::vector<std::string_view>& simulator_window_keys();

}  // namespace orrin::host
