/*
 * Turns typed text into words and numbers, and throws WordError when it cannot. split_words cuts
 * up a line, while the read functions each take one word and refuse it when anything is left
 * behind the number. read_finite adds its checks to read_number; read_whole parses by itself. Both
 * conversions copy the word first, because the C functions need a terminating null, and clear
 * errno, because those functions set it but do not reset it.
 */
#include "words.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ascii_case.h"

namespace orrin::host {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// strtod and strtoll skip white space before a number; a word has none.
bool starts_with_space(const std::string& text) {
    return !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
}

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

[[noreturn]] void refuse(std::string_view word, const std::string& why) {
    throw WordError(quoted(word) + " " + why);
}

std::string range_text(double min, double max) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.15g to %.15g)", min, max);
    return text;
}

// The spellings of the values that are not finite: nan and inf, with an
// optional sign, in any letter case.
bool names_non_finite(std::string_view word) {
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
    return equal_ignoring_case(word, "nan") || equal_ignoring_case(word, "inf");
}

std::size_t skip_blanks(std::string_view line, std::size_t at) {
    while (at < line.size() && is_blank(line[at])) ++at;
    return at;
}

// Where the comment starts in the rest of a line (a '#' at the start of a
// word), or the end of the line.
std::size_t comment_start(std::string_view line, std::size_t from) {
    // The caller passes the start of a word as from, so a '#' right there counts; "a#b" holds no
    // comment, "a #b" does.
    for (std::size_t at = from; at < line.size(); ++at)
        if (line[at] == '#' && (at == from || is_blank(line[at - 1]))) return at;
    return line.size();
}

}  // namespace

LineWords split_words(std::string_view line, std::size_t most) {
    LineWords out;
    std::size_t at = skip_blanks(line, 0);
    // With most at 1, the line: name "a b" # x gives the word name and the rest "a b", still in
    // its quotes.
    while (at < line.size() && line[at] != '#' && out.words.size() < most) {
        if (line[at] == '"') {
            const std::size_t end = line.find('"', at + 1);
            if (end == std::string_view::npos) throw WordError("unterminated quoted name");
            out.words.emplace_back(line.substr(at + 1, end - at - 1));
            // The closing quote ends the word even with no blank behind it, so "ab"c is two words,
            // and "" is an empty one.
            at = end + 1;
        } else {
            std::size_t end = at;
            while (end < line.size() && !is_blank(line[end])) ++end;
            out.words.emplace_back(line.substr(at, end - at));
            at = end;
        }
        at = skip_blanks(line, at);
    }
    std::size_t end = comment_start(line, at);
    while (end > at && is_blank(line[end - 1])) --end;
    out.rest = line.substr(at, end - at);
    return out;
}

double read_number(std::string_view word) {
    const std::string text(word);
    if (text.empty() || starts_with_space(text)) refuse(word, "is not a number");
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') refuse(word, "is not a number");
    // Underflow may set ERANGE too, but its value is finite and is returned, so errno is looked at
    // only for an infinite result.
    if (!std::isfinite(value)) {
        if (names_non_finite(word)) return value;
        // strtod's other spellings (infinity, nan(...)), and literals beyond
        // a double's range, which it reads as infinite.
        if (errno == ERANGE) refuse(word, "is out of range for a number");
        refuse(word, "is not a number");
    }
    return value;
}

double read_finite(std::string_view word, double min, double max) {
    const double value = read_number(word);
    // This check has to come before the range: NaN compares false with both limits and would pass.
    if (!std::isfinite(value)) refuse(word, "is not a finite number");
    if (value < min || value > max) refuse(word, "is out of range " + range_text(min, max));
    return value;
}

long long read_whole(std::string_view word, long long min, long long max) {
    const std::string text(word);
    // Only an unsigned 0x prefix selects base 16. 010 is decimal 10, and -0x10 is refused because
    // base 10 stops at the x.
    const bool is_hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const bool starts_well = !text.empty() && !starts_with_space(text) &&
                             (!is_hex || std::isxdigit(static_cast<unsigned char>(text[2])));
    char* end = nullptr;
    errno = 0;
    const long long value = starts_well ? std::strtoll(text.c_str(), &end, is_hex ? 16 : 10) : 0;
    if (!starts_well || end == text.c_str() || *end != '\0') refuse(word, "is not a whole number");
    // Beyond its range strtoll returns the nearest limit of long long, which may lie within min
    // and max; only errno tells it from a real value.
    if (errno == ERANGE || value < min || value > max)
        refuse(word,
               "is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return value;
}

}  // namespace orrin::host
