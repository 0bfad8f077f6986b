// help_texts.h - what each help id the gauges carry stands for on the panel,
// in a few words of our own: the text the workbench's tool tips, its overlay
// and status line, and `orrin-host areas` show for a mouse area whose help
// group carries the id. One row an id.
#pragma once

#include <cstdint>
#include <string_view>

namespace orrin::host {

// The text of a help id, or empty for an id the table lacks (and for 0).
std::string_view help_text(uint32_t help_id);

}  // namespace orrin::host
