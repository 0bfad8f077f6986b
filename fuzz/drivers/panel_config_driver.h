// panel_config_driver.h - what the Panel.cfg reader's fuzz target does with
// one input, kept apart from libFuzzer so that the renderer's tests replay
// the committed corpus through the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orrin::fuzz {

// The panel host's Panel.cfg reader on arbitrary text: every gauge and every
// problem it reports points at a line of the text. Answers the rule the
// input broke, or nothing when all is well.
std::optional<std::string> run_panel_config_input(const uint8_t* data, std::size_t size);

}  // namespace orrin::fuzz
