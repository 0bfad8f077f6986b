// trimset_drivers.h - what the configuration manager's fuzz targets do with
// one input, kept apart from libFuzzer so that the tests replay the committed
// corpora and every input that once failed through the same code. Each
// answers the rule the input broke, or nothing when all is well; a crash or
// a sanitizer report is a failure of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace trimset::fuzz {

// Profile files: the input holds a section name, a key, a value and a file's
// text. Writing the key must change only that key's line (or add one line,
// or a section), keep every other byte, read back as the value written, and
// a second identical write must change nothing. The readers (whole number
// and text) then read the written file.
std::optional<std::string> RunProfileInput(const uint8_t* data, std::size_t size);

// SplitFields: the first byte is the separator, the rest is the text. The
// fields must be the non-empty runs between separators, in order.
std::optional<std::string> RunSplitFieldsInput(const uint8_t* data, std::size_t size);

// The load manager: steps that set the unit, set a stored weight to any
// 32-bit pattern, or type a text into a weight box. After a box edit its
// station's weight lies within the station's limits.
std::optional<std::string> RunLoadManagerInput(const uint8_t* data, std::size_t size);

}  // namespace trimset::fuzz
