/*
 * Converts between numbers and their texts. Both readers go through ReadDouble, which accepts a
 * text only as a whole, and then apply their own range; the whole-number reader and writer share
 * RoundHalfEven, so they treat halves alike.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace trimset {
namespace {

// A finite double parsed from the whole of the trimmed text; a leading plus
// sign is accepted as the number readers of the simulator's world accept it.
std::optional<double> ReadDouble(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes no leading plus, so one is removed. "+-5" keeps its plus and is therefore
    // refused, as is "++5".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The end check refuses "12x"; the finite check refuses "inf" and "nan", which from_chars
    // itself accepts.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) return lower + 1.0;
    if (fraction < 0.5) return lower;
    // For -2.5 the floor is -3, which is odd, so the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::string WholeNumberText(double value) {
    // Adding zero turns a negative zero (from -0.3) into a plain zero.
    const double whole = RoundHalfEven(value) + 0.0;
    // The largest double has 309 digits before the point, so sign and NUL still fit.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

std::string NumberText(float value) {
    const double shown = static_cast<double>(value) + 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", shown);
    return text;
}

std::optional<int> ReadWholeNumber(std::string_view text) {
    const auto value = ReadDouble(text);
    if (!value) return std::nullopt;
    const double whole = RoundHalfEven(*value);
    // Tested after rounding: 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768
    // and is accepted.
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<float> ReadSingle(std::string_view text) {
    const auto value = ReadDouble(text);
    // Tested before the cast, because converting a double beyond the float range is undefined.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace trimset
