// nearest_names.h - the names a mistyped one was probably meant to be, for
// messages that point: "no gauge named "Vertical Speeed" in the module (did
// you mean "Vertical Speed"?)". Letter case is ignored, as names are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orrin::host {

// The known names nearest to typed, nearest first (the known order among
// equals), at most `most`: those within a few typing slips of it (a letter
// left out, added, changed or two swapped; one slip per three letters, at
// most three), and those that hold it whole when it is three letters or more.
std::vector<std::string> nearest_names(std::string_view typed,
                                       const std::vector<std::string_view>& known,
                                       std::size_t most = 3);

// " (did you mean "A" or "B"?)", or empty when there is no near name.
std::string did_you_mean(std::string_view typed, const std::vector<std::string_view>& known);

}  // namespace orrin::host
