/*
 * Takes a gauge line apart into values and the byte spans they came from, and edits the text
 * through those spans. Reading and writing share one parser, so a line that cannot be read is not
 * rewritten either. The last two functions find and replace a numbered line in a whole text, so
 * that a caller can fetch a line, change its numbers and put it back.
 */
#include "gauge_line.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace orrin::workbench {
namespace {

// std::isspace is undefined for negative values other than EOF, so a byte above 127 must go
// through unsigned char first.
bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A stretch of the line: where it starts and how long it is.
struct Span {
    std::size_t at = 0, size = 0;
};

// The span without the spaces around it.
Span trimmed(std::string_view line, Span s) {
    while (s.size > 0 && space(line[s.at])) ++s.at, --s.size;
    while (s.size > 0 && space(line[s.at + s.size - 1])) --s.size;
    return s;
}

std::string_view text_of(std::string_view line, Span s) { return line.substr(s.at, s.size); }

// The whole text must be one int: a minus sign is accepted, but a plus sign, an inner space,
// trailing letters or a value too large for int gives nothing.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A gauge line taken apart: the gauge's name and the span of each number.
struct Parsed {
    GaugeLine line;
    std::vector<Span> numbers;  // x, y, then width and height when given
};

// In "gauge03=Orrin!Clock, 20, 110" the name field starts at byte 8, and the numbers get the spans
// {21, 2} and {25, 3}. Spans count from the start of the line, not of the field, so they can be
// used to edit it.
std::optional<Parsed> parse(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const Span key = trimmed(line, {0, equals});
    const std::string_view key_text = text_of(line, key);
    // Checked before the loop reads five characters. Case is ignored, and what follows "gauge" in
    // the key is not looked at.
    if (key_text.size() < 5) return std::nullopt;
    for (std::size_t i = 0; i < 5; ++i)
        if (std::tolower(static_cast<unsigned char>(key_text[i])) != "gauge"[i])
            return std::nullopt;

    std::vector<Span> fields;
    std::size_t start = equals + 1;
    // Runs at least once, so fields[0] exists even with nothing after the '='. A trailing comma
    // leaves an empty last field, which whole_number refuses.
    for (;;) {
        const std::size_t comma = line.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        fields.push_back(trimmed(line, {start, end - start}));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const std::string_view gauge = text_of(line, fields[0]);
    const std::size_t bang = gauge.find('!');
    if (fields.size() < 3 || fields.size() > 5 || bang == std::string_view::npos)
        return std::nullopt;
    Parsed parsed;
    parsed.line.module = std::string(text_of(gauge, trimmed(gauge, {0, bang})));
    parsed.line.name =
        std::string(text_of(gauge, trimmed(gauge, {bang + 1, gauge.size() - bang - 1})));
    if (parsed.line.name.empty()) return std::nullopt;
    std::array<std::optional<int>, 4> values;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        values[i - 1] = whole_number(text_of(line, fields[i]));
        // Fields 3 and 4 are the width and height and must be above 0; x and y may be zero or
        // negative.
        if (!values[i - 1] || (i >= 3 && *values[i - 1] <= 0)) return std::nullopt;
        parsed.numbers.push_back(fields[i]);
    }
    // At least three fields were required above, so x and y are set here; a width or height not
    // given stays empty.
    parsed.line.numbers = {*values[0], *values[1], values[2], values[3]};
    return parsed;
}

}  // namespace

std::optional<GaugeLine> read_gauge_line(std::string_view line) {
    if (const auto parsed = parse(line)) return parsed->line;
    return std::nullopt;
}

std::optional<std::string> with_gauge_numbers(std::string_view line, const GaugeNumbers& numbers) {
    const auto parsed = parse(line);
    if (!parsed) return std::nullopt;
    std::vector<int> wanted = {numbers.x, numbers.y};
    if (numbers.width) wanted.push_back(*numbers.width);
    if (numbers.height) {
        // A height alone would be written in the width's place.
        if (!numbers.width) return std::nullopt;
        wanted.push_back(*numbers.height);
    }
    const std::vector<Span>& spans = parsed->numbers;
    if (wanted.size() < spans.size()) return std::nullopt;

    // From the last number back, so that the spans before stay where they are.
    const Span last = spans.back();
    // trimmed left a '\r' out of the last span, so added numbers go in before it.
    const std::size_t after_last = last.at + last.size;
    std::string added;
    // The text between x and y, spaces included. With ", " there, a line ending in "20, 110" that
    // gains 150 and 150 ends in "20, 110, 150, 150".
    const std::string_view separator =
        line.substr(spans[0].at + spans[0].size, spans[1].at - spans[0].at - spans[0].size);
    for (std::size_t i = spans.size(); i < wanted.size(); ++i)
        added += std::string(separator) + std::to_string(wanted[i]);
    std::string out(line);
    out.insert(after_last, added);
    for (std::size_t i = spans.size(); i-- > 0;)
        out.replace(spans[i].at, spans[i].size, std::to_string(wanted[i]));
    return out;
}

std::optional<std::string_view> line_of(std::string_view text, int number) {
    if (number < 1) return std::nullopt;
    std::size_t start = 0;
    for (int n = 1; n < number; ++n) {
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string_view::npos) return std::nullopt;
        start = newline + 1;
    }
    // A file ending in '\n' has no line after it.
    if (start >= text.size()) return std::nullopt;
    // An empty line between others gives an empty view, which is not the same as nothing.
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string with_line(std::string_view text, int number, std::string_view line) {
    const std::optional<std::string_view> old = line_of(text, number);
    if (!old) return std::string(text);
    // line_of returns a view into text itself, so the difference of the two pointers is the line's
    // offset.
    const std::size_t at = static_cast<std::size_t>(old->data() - text.data());
    std::string out(text);
    out.replace(at, old->size(), line);
    return out;
}

}  // namespace orrin::workbench
