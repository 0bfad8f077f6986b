// The Panel.cfg reader's fuzz driver, apart from the others because the
// reader belongs to the panel host's renderer (Qt).
#include <algorithm>
#include <sstream>

#include "panel_config.h"
#include "trimset_drivers.h"

namespace trimset::fuzz {

std::optional<std::string> RunPanelConfigInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const orrin::render::PanelConfig config = orrin::render::read_panel_config(in);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const auto outside = [lines](int line) { return line < 0 || line > lines; };
    for (const auto* windows : {&config.windows, &config.vcockpits}) {
        for (const orrin::render::PanelWindow& window : *windows) {
            for (const orrin::render::PanelGauge& gauge : window.gauges)
                if (outside(gauge.line)) return "a gauge points past the text's lines";
            window.numeric_ident();
        }
    }
    for (const orrin::render::PanelProblem& problem : config.problems)
        if (outside(problem.line)) return "a problem points past the text's lines";
    return std::nullopt;
}

}  // namespace trimset::fuzz
