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
// Gauge lines give module!gauge, x, y and optionally width and height. Lines
// that cannot be read, and keys of a window section the host does not read,
// are reported with their line number and skipped; they never stop the rest
// of the file. A window larger than kMaxPanelPixels either way is refused: no
// screen shows it, and drawing it would only exhaust memory. A file in UTF-16
// or UTF-32 (which the simulator does not read either) is reported on its
// first line and read no further. [VcockpitNN] sections are kept apart:
// their gauges draw on the virtual cockpit's textures, not on the screen.
#pragma once

#include <QColor>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace orrin::render {

// The widest and highest a window or a gauge is drawn, in pixels.
inline constexpr int kMaxPanelPixels = 16384;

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
    QColor background{40, 42, 46};
    std::vector<PanelGauge> gauges;

    std::optional<uint32_t> numeric_ident() const;
};

struct PanelProblem {
    int line = 0;
    std::string message;
};

struct PanelConfig {
    std::vector<PanelWindow> windows;    // [WindowNN], in file order
    std::vector<PanelWindow> vcockpits;  // [VcockpitNN]
    std::vector<PanelProblem> problems;  // in file order
    // The file is in an encoding the reader does not read (its problem says
    // which); nothing of it was read.
    bool unreadable = false;
};

PanelConfig read_panel_config(std::istream& in);

// Throws std::runtime_error when the file cannot be opened.
PanelConfig read_panel_config(const std::filesystem::path& file);

}  // namespace orrin::render
