// The Panel.cfg reader's fuzz driver, apart from the others because the
// reader needs no loaded module.
#include "panel_config_driver.h"

#include <algorithm>
#include <sstream>

#include "panel_config.h"

namespace orrin::fuzz {

std::optional<std::string> run_panel_config_input(const uint8_t* data, std::size_t size) {
    // Built with the size, so zero bytes inside the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const host::PanelConfig config = host::read_panel_config(in);
    // The last line need not end in a newline: a text with one newline counts as 2 lines, an empty
    // one as 1.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Zero is let through besides 1 to lines.
    const auto outside = [lines](int line) { return line < 0 || line > lines; };
    for (const auto* windows : {&config.windows, &config.vcockpits}) {
        for (const host::PanelWindow& window : *windows) {
            for (const host::PanelGauge& gauge : window.gauges)
                if (outside(gauge.line)) return "a gauge points past the text's lines";
            // Called for the run alone, on whatever the text gave this window; its answer is not
            // looked at.
            window.numeric_ident();
        }
    }
    for (const host::PanelFinding& finding : config.findings)
        if (outside(finding.line)) return "a finding points past the text's lines";
    return std::nullopt;
}

}  // namespace orrin::fuzz
