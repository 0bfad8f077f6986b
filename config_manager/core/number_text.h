// Number texts of the load manager: whole numbers (halves to the even
// neighbour), the seven-significant-digit text of a single, and the two ways a
// text is read back as a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trimset {

// The nearest integer, a value exactly halfway going to the even neighbour
// (175.5 -> 176, 176.5 -> 176). Infinities and NaN come back unchanged.
double RoundHalfEven(double value);

// The whole number of a value as plain decimal digits: "176", "-3", "0".
std::string WholeNumberText(double value);

// A single written with at most seven significant digits, trailing zeros and
// a trailing decimal point dropped: 75 -> "75", 300 / 2.2046 -> "136.0791".
std::string NumberText(float value);

// A box text read as a whole number: the text (blanks around it allowed) must
// be a decimal number; it is rounded halves-to-even and must then lie in
// -32768 ... 32767. Anything else reads as nothing.
std::optional<int> ReadWholeNumber(std::string_view text);

// A text read as a finite single-precision number ("168.6", " -2 ", "1e2").
// Empty text, letters, trailing rubbish and values out of the single range
// read as nothing.
std::optional<float> ReadSingle(std::string_view text);

// Blanks (spaces and tabs) removed from both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace trimset
