// panel_finding.h - what the host finds in a Panel.cfg, and of which kind:
//
//   error    nothing can be drawn: the file cannot be read (UTF-16), it has
//            no window, or its main window has no size. The panel stops;
//            a reload with an error keeps the last good panel.
//   warning  drawn, with something left out: a line that cannot be read, a
//            bad number, a gauge the module lacks, a gauge past its window,
//            a key the host does not know, a key given twice.
//
// Keys that the simulator reads and the host has no use for (nomenu,
// zorder, ...) are no finding at all (panel_config.cpp lists them).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orrin::host {

enum class FindingKind { error, warning };

struct PanelFinding {
    FindingKind kind = FindingKind::warning;
    int line = 0;  // 1 for the first line; 0 for the file as a whole
    // The [WindowNN] section it concerns, as an index of PanelConfig::windows;
    // none for the file as a whole (and for [VcockpitNN] sections).
    std::optional<std::size_t> window;
    std::string message;
};

inline bool has_errors(const std::vector<PanelFinding>& findings) {
    for (const PanelFinding& f : findings)
        if (f.kind == FindingKind::error) return true;
    return false;
}

// "Panel.cfg line 7: message", or "Panel.cfg: message" for the file as a whole.
inline std::string finding_text(std::string_view file, const PanelFinding& finding) {
    return std::string(file) +
           (finding.line > 0 ? " line " + std::to_string(finding.line) : std::string()) + ": " +
           finding.message;
}

}  // namespace orrin::host
