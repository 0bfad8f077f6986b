// Whether a file in use was edited by hand: Save and Reset replace it by one
// of its variants, and a file that matches neither holds something a pilot
// made, which is kept in a copy first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trimset {

// `in_use` matches none of `variants`. With an own section (the one Trimset
// writes into the panel file itself), that section is left out of both
// sides, and so are the blank lines and the line ending at the end of the
// text; without one the bytes are compared exactly.
bool EditedByHand(std::string_view in_use, const std::vector<std::string>& variants,
                  std::string_view own_section);

}  // namespace trimset
