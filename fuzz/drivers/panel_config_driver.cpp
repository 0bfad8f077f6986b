// The Panel.cfg reader's fuzz driver, apart from the others because the
// reader belongs to the panel host's renderer (Qt).
#include "panel_config_driver.h"

#include <algorithm>
#include <sstream>

#include "panel_config.h"

namespace orrin::fuzz {

std::optional<std::string> run_panel_config_input(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const render::PanelConfig config = render::read_panel_config(in);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const auto outside = [lines](int line) { return line < 0 || line > lines; };
    for (const auto* windows : {&config.windows, &config.vcockpits}) {
        for (const render::PanelWindow& window : *windows) {
            for (const render::PanelGauge& gauge : window.gauges)
                if (outside(gauge.line)) return "a gauge points past the text's lines";
            window.numeric_ident();
        }
    }
    for (const render::PanelProblem& problem : config.problems)
        if (outside(problem.line)) return "a problem points past the text's lines";
    return std::nullopt;
}

}  // namespace orrin::fuzz
