#include "profile_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "number_text.h"

namespace trimset {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of the file: [begin, content_end) is its text, [content_end, end)
// its line ending (empty on a last line without one).
struct Line {
    std::size_t begin;
    std::size_t content_end;
    std::size_t end;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t begin =
        text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    while (begin < text.size()) {
        std::size_t newline = text.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        std::size_t content_end = newline == std::string_view::npos ? text.size() : newline;
        if (content_end > begin && text[content_end - 1] == '\r') --content_end;
        lines.push_back({begin, content_end, end});
        begin = end;
    }
    return lines;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// Whether the line ends in a line feed. A last line ending in a bare carriage
// return (a file cut inside a CRLF) does not: what is added after it needs a
// line ending of its own, or it would join that line.
bool EndsWithNewline(std::string_view text, const Line& line) {
    return line.end > line.content_end && text[line.end - 1] == '\n';
}

// The line's text. A carriage return left before its line ending (a line
// that once ended in a bare return and had a line ending added after it) is
// not part of it, or an unclosed header "[a" would read as the section "a\r".
std::string_view Content(std::string_view text, const Line& line) {
    std::string_view content = text.substr(line.begin, line.content_end - line.begin);
    while (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    return content;
}

// The name of a section header line, or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view content) {
    content = TrimBlanks(content);
    if (content.empty() || content.front() != '[') return std::nullopt;
    content.remove_prefix(1);
    return TrimBlanks(content.substr(0, content.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view content) {
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{TrimBlanks(content.substr(0, equals)), TrimBlanks(content.substr(equals + 1))};
}

// Names are matched with the blanks around them removed, as they are read
// from the file: a name written with them is found again by the next write.

// Where a section's lines lie: its header, and the lines up to the next header.
struct SectionSpan {
    std::size_t header;
    std::size_t first;  // first line after the header
    std::size_t last;   // one past its last line
};

std::optional<SectionSpan> FindSection(std::string_view text, const std::vector<Line>& lines,
                                       std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(Content(text, lines[i]));
        if (!name || !SameName(*name, TrimBlanks(section))) continue;
        std::size_t last = i + 1;
        while (last < lines.size() && !SectionName(Content(text, lines[last]))) ++last;
        return SectionSpan{i, i + 1, last};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(std::string_view text, const std::vector<Line>& lines,
                                   const SectionSpan& span, std::string_view key) {
    for (std::size_t i = span.first; i < span.last; ++i) {
        const auto line = ParseKeyLine(Content(text, lines[i]));
        if (line && SameName(line->key, TrimBlanks(key))) return i;
    }
    return std::nullopt;
}

std::string_view LineEnding(std::string_view text) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return "\r\n";
    return (newline > 0 && text[newline - 1] == '\r') ? "\r\n" : "\n";
}

std::optional<std::string> RefusedName(std::string_view section, std::string_view key,
                                       std::string_view value) {
    constexpr std::string_view kLineBreaks("\r\n\0", 3);
    if (section.find_first_of(kLineBreaks) != std::string_view::npos ||
        section.find(']') != std::string_view::npos || TrimBlanks(section).empty()) {
        return "the section name \"" + std::string(section) + "\" cannot stand in a profile file";
    }
    if (key.find_first_of(kLineBreaks) != std::string_view::npos ||
        key.find('=') != std::string_view::npos || TrimBlanks(key).empty() ||
        TrimBlanks(key).front() == '[') {
        return "the key name \"" + std::string(key) + "\" cannot stand in a profile file";
    }
    if (value.find_first_of(kLineBreaks) != std::string_view::npos) {
        return "the value for \"" + std::string(key) + "\" holds a line break";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    const std::vector<Line> lines = SplitLines(text);
    const auto span = FindSection(text, lines, section);
    if (!span) return std::nullopt;
    const auto index = FindKey(text, lines, *span, key);
    if (!index) return std::nullopt;
    std::string_view value = ParseKeyLine(Content(text, lines[*index]))->value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

ProfileEdit WriteProfileValue(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value) {
    if (auto refused = RefusedName(section, key, value))
        return {std::string(text), std::move(refused)};
    const std::string eol(LineEnding(text));
    const std::string key_line = std::string(key) + "=" + std::string(value);
    const std::vector<Line> lines = SplitLines(text);
    std::string result(text);

    const auto span = FindSection(text, lines, section);
    if (!span) {
        std::string added;
        const bool empty = lines.empty();
        if (!empty && !EndsWithNewline(text, lines.back())) added += eol;
        if (!empty && lines.back().content_end != lines.back().begin) added += eol;
        added += "[" + std::string(section) + "]" + eol + key_line + eol;
        return {result + added, std::nullopt};
    }
    if (const auto index = FindKey(text, lines, *span, key)) {
        const Line& line = lines[*index];
        result.replace(line.begin, line.content_end - line.begin, key_line);
        return {result, std::nullopt};
    }
    // After the section's last line that is not blank, so that the blank
    // lines before the next section stay where they are.
    std::size_t after = span->header;
    for (std::size_t i = span->first; i < span->last; ++i) {
        if (!TrimBlanks(Content(text, lines[i])).empty()) after = i;
    }
    const Line& line = lines[after];
    if (!EndsWithNewline(text, line)) {
        result.insert(line.end, eol + key_line);
    } else {
        result.insert(line.end, key_line + eol);
    }
    return {result, std::nullopt};
}

std::string WithoutProfileSection(std::string_view text, std::string_view section) {
    const std::vector<Line> lines = SplitLines(text);
    std::vector<bool> dropped(lines.size(), false);
    std::size_t from = 0;
    while (from < lines.size()) {
        std::size_t header = from;
        while (header < lines.size()) {
            const auto name = SectionName(Content(text, lines[header]));
            if (name && SameName(*name, TrimBlanks(section))) break;
            ++header;
        }
        if (header == lines.size()) break;
        std::size_t first = header;
        while (first > from && TrimBlanks(Content(text, lines[first - 1])).empty()) --first;
        std::size_t last = header + 1;
        while (last < lines.size() && !SectionName(Content(text, lines[last]))) ++last;
        for (std::size_t i = first; i < last; ++i) dropped[i] = true;
        from = last;
    }
    std::string kept(text.substr(0, lines.empty() ? text.size() : lines.front().begin));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!dropped[i]) kept += text.substr(lines[i].begin, lines[i].end - lines[i].begin);
    }
    return kept;
}

std::optional<FileFailure> WriteIniString(std::string_view section, std::string_view key,
                                          std::string_view value,
                                          const std::filesystem::path& file) {
    const FileBytes current = ReadWholeFile(file);
    if (current.failure && !current.missing) return current.failure;
    ProfileEdit edit = WriteProfileValue(current.bytes, section, key, value);
    if (edit.refused) return FileFailure{file, *edit.refused};
    return ReplaceFile(file, edit.text);
}

int ReadIniInt(std::string_view section, std::string_view key, const std::filesystem::path& file) {
    const FileBytes current = ReadWholeFile(file);
    if (current.failure) return 0;
    const auto value = FindProfileValue(current.bytes, section, key);
    if (!value) return 0;
    std::string_view digits = *value;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::int64_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') break;
        // Beyond the 32-bit range the number stays at its limit.
        number = std::min<std::int64_t>(number * 10 + (c - '0'), std::int64_t{1} << 31);
    }
    if (negative) number = -number;
    return static_cast<int>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
}

std::string ReadIniString(std::string_view section, std::string_view key,
                          const std::filesystem::path& file) {
    const FileBytes current = ReadWholeFile(file);
    if (current.failure) return {};
    auto value = FindProfileValue(current.bytes, section, key);
    if (!value || value->empty()) return {};
    std::string cut = value->substr(0, kProfileValueMax);
    for (char& c : cut) {
        if (c == '\0') c = ' ';
    }
    return std::string(TrimBlanks(cut));
}

}  // namespace trimset
