/*
 * Parses panel text one line at a time. read_panel_config feeds the lines to a ConfigReader, where
 * a section header picks the current section and window, and the key lines after it go to that
 * window through read_window_key. Titles may stand before or after the windows they name, so they
 * wait in a map until finish() joins them; it has to be the last call because it moves the result
 * out. A value reported as bad leaves its field as it was, and reading goes on.
 */
#include "panel_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

#include "ascii_case.h"

namespace orrin::render {
namespace {

// The cast matters: isspace is undefined for negative values, which bytes above 127 become where
// char is signed. A blank string ends with a equal to b and gives an empty result.
std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// The result has at least one field, which read_gauge relies on when it takes fields[0]. Empty
// fields are kept: "1,2," gives three, the last one empty, so a trailing comma changes the count
// callers check.
std::vector<std::string> split(const std::string& s, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(separator, start);
        out.push_back(trim(std::string_view(s).substr(
            start, at == std::string::npos ? std::string::npos : at - start)));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// The whole text must be the number: "12px", "+5" and, for int, "1.5" or a value out of range all
// give nullopt. from_chars ignores the locale and skips no leading blanks, so callers pass trimmed
// fields.
template <typename T>
std::optional<T> number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

bool starts_with_ci(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           host::equal_ignoring_case(std::string_view(s).substr(0, prefix.size()), prefix);
}

// A Panel.cfg read line by line: the section the reader is in, and what the
// lines so far made of the file.
class ConfigReader {
   public:
    // False once the file turned out to be in an encoding it does not read.
    bool read_line(std::string line);
    PanelConfig finish();

   private:
    enum class Section { other, titles, window, vcockpit };

    void problem(const std::string& message) { config_.problems.push_back({line_, message}); }
    std::optional<std::pair<std::string, std::string>> pair_of(const std::string& value,
                                                               const std::string& what);
    void start_section(const std::string& text);
    void read_window_key(const std::string& key, const std::string& value);
    void read_gauge(const std::string& value);
    void read_size(const std::string& key, const std::string& value);
    void read_position(const std::string& value);
    void read_window_pos(const std::string& value);
    void read_background(const std::string& value);
    bool readable_encoding(const std::string& first_line);

    PanelConfig config_;
    std::map<std::string, std::string> titles_;  // lower-cased section -> title
    Section kind_ = Section::other;
    // Points into config_'s vectors, so it is valid only until the next emplace_back;
    // start_section clears it before adding a window. Null means key lines have no window to go
    // to.
    PanelWindow* window_ = nullptr;  // in a [WindowNN] or [VcockpitNN] section
    int line_ = 0;
};

// The simulator reads Panel.cfg as 8-bit text (ANSI; UTF-8 reads the same
// for the keys that matter). A UTF-8 byte-order mark is skipped; UTF-16 and
// UTF-32, with or without their mark, show as zero bytes.
bool ConfigReader::readable_encoding(const std::string& first_line) {
    const auto starts = [&](std::string_view mark) { return first_line.rfind(mark, 0) == 0; };
    const char* encoding = nullptr;
    // The lengths are given because the marks contain zero bytes, which would end a plain literal
    // early. UTF-32 is tested first: its little-endian mark begins with the two bytes of the
    // UTF-16 one.
    if (starts(std::string_view("\xff\xfe\0\0", 4)) || starts(std::string_view("\0\0\xfe\xff", 4)))
        encoding = "UTF-32";
    else if (starts("\xff\xfe") || starts("\xfe\xff") || first_line.find('\0') != std::string::npos)
        encoding = "UTF-16";
    if (encoding == nullptr) return true;
    problem(std::string("the file is in ") + encoding +
            ", which is not read: save it as ANSI or UTF-8 text");
    config_.unreadable = true;
    return false;
}

bool ConfigReader::read_line(std::string line) {
    ++line_;
    if (line_ == 1) {
        if (!readable_encoding(line)) return false;
        // The mark has to go before the tests below, or a header on the first line would not start
        // with '['.
        if (line.rfind("\xef\xbb\xbf", 0) == 0) line.erase(0, 3);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string text = trim(line);
    // Comments are recognized only at the start of a line; a ';' after a value stays part of the
    // value.
    if (text.empty() || text[0] == ';' || text.rfind("//", 0) == 0) return true;
    if (text.front() == '[') {
        start_section(text);
        return true;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        if (kind_ != Section::other) problem("line without '=': " + text);
        return true;
    }
    // The first '=' splits the line, so a value may contain more of them. Lower-casing the key
    // lets the comparisons in read_window_key be exact and lets finish() find titles whatever
    // their case.
    const std::string key = host::ascii_lower(trim(std::string_view(text).substr(0, equals)));
    const std::string value = trim(std::string_view(text).substr(equals + 1));
    // A title given twice keeps the later one.
    if (kind_ == Section::titles)
        titles_[key] = value;
    else if (window_ != nullptr)
        read_window_key(key, value);
    return true;
}

PanelConfig ConfigReader::finish() {
    for (PanelWindow& w : config_.windows)
        if (const auto it = titles_.find(host::ascii_lower(w.section)); it != titles_.end())
            w.title = it->second;
    return std::move(config_);
}

// Reports a wrong count itself, so callers just return on nullopt. The two parts may still be
// empty or not numeric; callers check that.
std::optional<std::pair<std::string, std::string>> ConfigReader::pair_of(const std::string& value,
                                                                         const std::string& what) {
    const auto parts = split(value, ',');
    if (parts.size() != 2) {
        problem(what + " needs two values: " + value);
        return std::nullopt;
    }
    return std::make_pair(parts[0], parts[1]);
}

void ConfigReader::start_section(const std::string& text) {
    // Reset before anything can fail, so that lines after a broken or unknown header are dropped
    // instead of changing the previous window.
    kind_ = Section::other;
    window_ = nullptr;
    if (text.back() != ']') {
        problem("section header without ']': " + text);
        return;
    }
    const std::string name = trim(std::string_view(text).substr(1, text.size() - 2));
    // Tested before the "window" prefix, which this name also begins with; the other way round the
    // titles would become a window.
    if (host::equal_ignoring_case(name, "window titles")) {
        kind_ = Section::titles;
    } else if (starts_with_ci(name, "window")) {
        kind_ = Section::window;
        window_ = &config_.windows.emplace_back();
        window_->section = name;
        window_->line = line_;
    } else if (starts_with_ci(name, "vcockpit")) {
        kind_ = Section::vcockpit;
        window_ = &config_.vcockpits.emplace_back();
        window_->section = name;
        window_->line = line_;
    }
}

void ConfigReader::read_window_key(const std::string& key, const std::string& value) {
    // Whatever follows "gauge" in the key is not looked at: gauges keep the order of their lines,
    // and two lines with the same key both count.
    if (key.rfind("gauge", 0) == 0)
        read_gauge(value);
    else if (key == "size_mm" || key == "pixel_size")
        read_size(key, value);
    else if (key == "position")
        read_position(value);
    else if (key == "window_pos")
        read_window_pos(value);
    else if (key == "visible")
        window_->visible = value == "1";
    else if (key == "ident")
        window_->ident = value;
    else if (key == "background_color")
        read_background(value);
    else if (kind_ == Section::window)
        problem("key \"" + key + "\" is not one the host reads; ignored");
}

void ConfigReader::read_gauge(const std::string& value) {
    const auto fields = split(value, ',');
    const std::size_t bang = fields[0].find('!');
    if (bang == std::string::npos || fields.size() < 3 || fields.size() > 5) {
        problem("gauge line is not module!gauge, x, y[, w[, h]]: " + value);
        return;
    }
    PanelGauge gauge;
    gauge.module = trim(std::string_view(fields[0]).substr(0, bang));
    gauge.name = trim(std::string_view(fields[0]).substr(bang + 1));
    gauge.line = line_;
    const auto x = number<int>(fields[1]), y = number<int>(fields[2]);
    std::optional<int> w, h;
    bool ok = x && y;
    // The assignment inside the condition makes sure w holds a value before it is dereferenced.
    // Four fields set the width alone and leave height empty; x and y may be negative, but a given
    // width or height must be above zero.
    if (fields.size() > 3) ok = ok && (w = number<int>(fields[3])) && *w > 0;
    if (fields.size() > 4) ok = ok && (h = number<int>(fields[4])) && *h > 0;
    if (!ok || gauge.name.empty()) {
        problem("bad gauge placement: " + value);
        return;
    }
    gauge.x = *x;
    gauge.y = *y;
    gauge.width = w;
    gauge.height = h;
    window_->gauges.push_back(std::move(gauge));
}

// size_mm is the window's size; pixel_size stands in for it when it is missing.
void ConfigReader::read_size(const std::string& key, const std::string& value) {
    const auto p = pair_of(value, key);
    if (!p) return;
    const auto w = number<int>(p->first), h = number<int>(p->second);
    if (!w || !h || *w <= 0 || *h <= 0) {
        problem("bad " + key + ": " + value);
        return;
    }
    if (*w > kMaxPanelPixels || *h > kMaxPanelPixels) {
        problem(key + " " + value + " is more than " + std::to_string(kMaxPanelPixels) +
                " wide or high; the window is left out");
        return;
    }
    // size_mm wins in either order. With pixel_size=800,600 and size_mm=1600,1200 the window is
    // 1600 by 1200: a later size_mm overwrites, and a later pixel_size finds width already set.
    if (key == "size_mm" || window_->width == 0) {
        window_->width = *w;
        window_->height = *h;
    }
}

void ConfigReader::read_position(const std::string& value) {
    const auto p = number<int>(value);
    if (!p || *p < 0 || *p > 8)
        problem("position must be 0 to 8: " + value);
    else
        window_->position = *p;
}

void ConfigReader::read_window_pos(const std::string& value) {
    const auto p = pair_of(value, "window_pos");
    if (!p) return;
    const auto x = number<double>(p->first), y = number<double>(p->second);
    if (!x || !y)
        problem("bad window_pos: " + value);
    else
        window_->window_pos = std::make_pair(*x, *y);
}

void ConfigReader::read_background(const std::string& value) {
    const auto parts = split(value, ',');
    // These stay empty when the count is wrong, so one test below covers both a wrong count and a
    // bad number. Numbers out of range are clamped: 300,-5,46 becomes 255,0,46.
    std::optional<int> r, g, b;
    if (parts.size() == 3)
        r = number<int>(parts[0]), g = number<int>(parts[1]), b = number<int>(parts[2]);
    if (!r || !g || !b)
        problem("bad background_color: " + value);
    else
        window_->background =
            QColor(std::clamp(*r, 0, 255), std::clamp(*g, 0, 255), std::clamp(*b, 0, 255));
}

}  // namespace

// Other names, an empty ident and negative numbers give nullopt.
std::optional<uint32_t> PanelWindow::numeric_ident() const {
    // MAIN_PANEL is the simulator's name for ident 0.
    if (host::equal_ignoring_case(ident, "main_panel")) return 0u;
    return number<uint32_t>(ident);
}

PanelConfig read_panel_config(std::istream& in) {
    ConfigReader reader;
    std::string line;
    while (std::getline(in, line))
        if (!reader.read_line(std::move(line))) break;
    return reader.finish();
}

PanelConfig read_panel_config(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are in the file, which the encoding test needs; the
    // carriage returns this leaves are removed in read_line.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return read_panel_config(in);
}

}  // namespace orrin::render
