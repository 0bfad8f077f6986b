// words.h - how the panel host reads the words and numbers that people type:
// host scripts, flight files, Panel.cfg fields and the programs' options all
// go by these rules, and their errors all say the same thing the same way.
//
// Words are separated by blanks (spaces, tabs, carriage returns). A word in
// double quotes may hold blanks ("Vertical Speed"); '#' at the start of a
// word begins a comment that runs to the end of the line.
//
// A whole number is decimal with an optional sign (-12, +7), or 0x and hex
// digits (0x1090). A number is a decimal or C floating literal, as C's
// strtod reads it (12.5, -3e2, 0x1p4), or nan or inf with an optional sign
// in any letter case; a literal beyond a double's range is refused, and one
// below its smallest step reads as zero or the nearest tiny value. A token
// may hold NaN or an infinity, so read_number takes them; wherever a number
// must be finite (a time, a size, a scale, a place) read_finite refuses them
// by name.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "host_error.h"

namespace orrin::host {

// A word that cannot be read as what was asked; what() names the word and
// why: "'12.5kt' is not a number", "'256' is out of range (0 to 255)".
class WordError : public HostError {
   public:
    using HostError::HostError;
};

struct LineWords {
    std::vector<std::string> words;  // without their quotes
    // With a limit on the words, what follows the last of them: the line's
    // own text, comment and outer blanks removed, quotes kept.
    std::string rest;
};

// Splits a line into words, at most `most` of them. Throws WordError for a
// quote that is not closed.
LineWords split_words(std::string_view line,
                      std::size_t most = std::numeric_limits<std::size_t>::max());

// A number, nan and inf included.
double read_number(std::string_view word);

// A finite number from min to max.
double read_finite(std::string_view word, double min = -std::numeric_limits<double>::max(),
                   double max = std::numeric_limits<double>::max());

// A whole number from min to max.
long long read_whole(std::string_view word, long long min, long long max);

}  // namespace orrin::host
