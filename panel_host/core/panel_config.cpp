#include "panel_config.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <fstream>
#include <map>

#include "ascii_case.h"
#include "host_error.h"
#include "nearest_names.h"
#include "words.h"

namespace orrin::host {
namespace {

std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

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

bool starts_with_ci(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           equal_ignoring_case(std::string_view(s).substr(0, prefix.size()), prefix);
}

// A field of a line read as a whole or a finite number; a WordError names
// the field: "y: '3l0' is not a whole number".
int whole_field(std::string_view field, const std::string& text, int min, int max) {
    try {
        return static_cast<int>(read_whole(text, min, max));
    } catch (const WordError& e) {
        throw WordError(std::string(field) + ": " + e.what());
    }
}

double finite_field(std::string_view field, const std::string& text) {
    try {
        return read_finite(text);
    } catch (const WordError& e) {
        throw WordError(std::string(field) + ": " + e.what());
    }
}

// A value of several comma-separated fields, named in order: "W,H" for
// {"width", "height"}. A WordError when it has another number of fields.
std::vector<std::string> fields_of(const std::string& value,
                                   const std::vector<std::string_view>& names) {
    std::vector<std::string> parts = split(value, ',');
    if (parts.size() == names.size()) return parts;
    std::string shape;
    for (std::string_view name : names)
        shape += std::string(shape.empty() ? "" : ",") + ascii_upper(name.substr(0, 1));
    throw WordError("'" + value + "' is not " + std::to_string(names.size()) + " numbers, " +
                    shape);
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
    using KeyReader = void (ConfigReader::*)(const std::string& key, const std::string& value);
    struct WindowKey {
        std::string_view name;
        KeyReader read;
    };
    // The keys of a [WindowNN] section that the host reads, besides gaugeNN.
    static const std::vector<WindowKey>& window_keys();

    void finding(FindingKind kind, int line, std::optional<std::size_t> window,
                 const std::string& message) {
        config_.findings.push_back({kind, line, window, message});
    }
    // A warning about the line being read.
    void warning(const std::string& message) {
        finding(FindingKind::warning, line_, window_index_, message);
    }
    void start_section(const std::string& text);
    void read_window_key(const std::string& key, const std::string& value);
    bool given_before(const std::string& key);
    void unknown_key(const std::string& key);
    void read_gauge(const std::string& key, const std::string& value);
    void read_size(const std::string& key, const std::string& value);
    void read_position(const std::string& key, const std::string& value);
    void read_window_pos(const std::string& key, const std::string& value);
    void read_visible(const std::string& key, const std::string& value);
    void read_ident(const std::string& key, const std::string& value);
    void read_background(const std::string& key, const std::string& value);
    bool readable_encoding(const std::string& first_line);
    void check_windows();

    PanelConfig config_;
    std::map<std::string, std::string> titles_;  // lower-cased section -> title
    std::map<std::string, int> keys_given_;      // in this section: key -> its first line
    Section kind_ = Section::other;
    PanelWindow* window_ = nullptr;            // in a [WindowNN] or [VcockpitNN] section
    std::optional<std::size_t> window_index_;  // in a [WindowNN] section
    int line_ = 0;
    bool unreadable_ = false;
};

const std::vector<ConfigReader::WindowKey>& ConfigReader::window_keys() {
    static const std::vector<WindowKey> keys = {
        {"size_mm", &ConfigReader::read_size},
        {"pixel_size", &ConfigReader::read_size},
        {"position", &ConfigReader::read_position},
        {"window_pos", &ConfigReader::read_window_pos},
        {"visible", &ConfigReader::read_visible},
        {"ident", &ConfigReader::read_ident},
        {"background_color", &ConfigReader::read_background},
    };
    return keys;
}

// The simulator reads Panel.cfg as 8-bit text (ANSI; UTF-8 reads the same
// for the keys that matter). A UTF-8 byte-order mark is skipped; UTF-16 and
// UTF-32, with or without their mark, show as zero bytes.
bool ConfigReader::readable_encoding(const std::string& first_line) {
    const auto starts = [&](std::string_view mark) { return first_line.rfind(mark, 0) == 0; };
    const char* encoding = nullptr;
    if (starts(std::string_view("\xff\xfe\0\0", 4)) || starts(std::string_view("\0\0\xfe\xff", 4)))
        encoding = "UTF-32";
    else if (starts("\xff\xfe") || starts("\xfe\xff") || first_line.find('\0') != std::string::npos)
        encoding = "UTF-16";
    if (encoding == nullptr) return true;
    finding(FindingKind::error, line_, std::nullopt,
            std::string("the file is in ") + encoding +
                ", which is not read: save it as ANSI or UTF-8 text");
    unreadable_ = true;
    return false;
}

bool ConfigReader::read_line(std::string line) {
    ++line_;
    if (line_ == 1) {
        if (!readable_encoding(line)) return false;
        if (line.rfind("\xef\xbb\xbf", 0) == 0) line.erase(0, 3);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string text = trim(line);
    if (text.empty() || text[0] == ';' || text.rfind("//", 0) == 0) return true;
    if (text.front() == '[') {
        start_section(text);
        return true;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        if (kind_ != Section::other) warning("line without '=': " + text);
        return true;
    }
    const std::string key = ascii_lower(trim(std::string_view(text).substr(0, equals)));
    const std::string value = trim(std::string_view(text).substr(equals + 1));
    if (kind_ == Section::titles)
        titles_[key] = value;
    else if (window_ != nullptr)
        read_window_key(key, value);
    return true;
}

PanelConfig ConfigReader::finish() {
    for (PanelWindow& w : config_.windows)
        if (const auto it = titles_.find(ascii_lower(w.section)); it != titles_.end())
            w.title = it->second;
    if (!unreadable_) check_windows();
    std::stable_sort(config_.findings.begin(), config_.findings.end(),
                     [](const PanelFinding& a, const PanelFinding& b) { return a.line < b.line; });
    return std::move(config_);
}

// The windows as a whole: there is one, the first (the main panel, whose
// size is the screen's) has a size, and one of them shows.
void ConfigReader::check_windows() {
    if (config_.windows.empty()) {
        finding(FindingKind::error, 0, std::nullopt,
                "the file has no [WindowNN] sections; there is nothing to draw");
        return;
    }
    bool any_visible = false;
    for (std::size_t i = 0; i < config_.windows.size(); ++i) {
        const PanelWindow& w = config_.windows[i];
        if (w.width <= 0 && i == 0)
            finding(FindingKind::error, w.line, i,
                    "[" + w.section + "] has no size_mm; there is nothing to draw");
        else if (w.width <= 0)
            finding(FindingKind::warning, w.line, i,
                    "[" + w.section + "] has no size_mm; the window is not shown");
        any_visible = any_visible || (w.visible && w.width > 0);
    }
    if (!any_visible)
        finding(FindingKind::warning, config_.windows.front().line, 0,
                "no window has visible=1 and a size; the panel shows no window");
}

void ConfigReader::start_section(const std::string& text) {
    kind_ = Section::other;
    window_ = nullptr;
    window_index_.reset();
    keys_given_.clear();
    if (text.back() != ']') {
        warning("section header without ']': " + text);
        return;
    }
    const std::string name = trim(std::string_view(text).substr(1, text.size() - 2));
    if (equal_ignoring_case(name, "window titles")) {
        kind_ = Section::titles;
    } else if (starts_with_ci(name, "window")) {
        kind_ = Section::window;
        window_index_ = config_.windows.size();
        window_ = &config_.windows.emplace_back();
    } else if (starts_with_ci(name, "vcockpit")) {
        kind_ = Section::vcockpit;
        window_ = &config_.vcockpits.emplace_back();
    }
    if (window_ != nullptr) {
        window_->section = name;
        window_->line = line_;
    }
}

// A virtual cockpit's other keys are its own (its textures) and pass in
// silence.
void ConfigReader::read_window_key(const std::string& key, const std::string& value) {
    if (kind_ == Section::window && given_before(key)) return;
    if (key.rfind("gauge", 0) == 0) return read_gauge(key, value);
    for (const WindowKey& known : window_keys())
        if (key == known.name) return (this->*known.read)(key, value);
    if (kind_ != Section::window) return;
    const auto& silent = simulator_window_keys();
    if (std::find(silent.begin(), silent.end(), key) == silent.end()) unknown_key(key);
}

// The simulator reads the first of a key given twice in a section.
bool ConfigReader::given_before(const std::string& key) {
    const auto [first, is_new] = keys_given_.try_emplace(key, line_);
    if (is_new) return false;
    warning("key \"" + key + "\" is given again (first on line " + std::to_string(first->second) +
            "); the first is read, this line is left out");
    return true;
}

void ConfigReader::unknown_key(const std::string& key) {
    std::vector<std::string_view> known(simulator_window_keys());
    for (const WindowKey& k : window_keys()) known.push_back(k.name);
    warning("key \"" + key + "\" is not one the host reads" + did_you_mean(key, known) +
            "; ignored");
}

void ConfigReader::read_gauge(const std::string&, const std::string& value) {
    const auto fields = split(value, ',');
    const std::size_t bang = fields[0].find('!');
    if (bang == std::string::npos || fields.size() < 3 || fields.size() > 5) {
        warning("gauge line is not module!gauge, x, y[, w[, h]]: " + value);
        return;
    }
    PanelGauge gauge;
    gauge.module = trim(std::string_view(fields[0]).substr(0, bang));
    gauge.name = trim(std::string_view(fields[0]).substr(bang + 1));
    gauge.line = line_;
    if (gauge.name.empty()) {
        warning("gauge line names no gauge: " + value);
        return;
    }
    try {
        gauge.x = whole_field("x", fields[1], INT_MIN, INT_MAX);
        gauge.y = whole_field("y", fields[2], INT_MIN, INT_MAX);
        if (fields.size() > 3) gauge.width = whole_field("width", fields[3], 1, INT_MAX);
        if (fields.size() > 4) gauge.height = whole_field("height", fields[4], 1, INT_MAX);
    } catch (const WordError& e) {
        warning("gauge \"" + gauge.name + "\" left out: " + e.what());
        return;
    }
    window_->gauges.push_back(std::move(gauge));
}

// size_mm is the window's size; pixel_size stands in for it when it is missing.
void ConfigReader::read_size(const std::string& key, const std::string& value) {
    try {
        const auto parts = fields_of(value, {"width", "height"});
        const int w = whole_field("width", parts[0], 1, kMaxPanelPixels);
        const int h = whole_field("height", parts[1], 1, kMaxPanelPixels);
        if (key == "size_mm" || window_->width == 0) {
            window_->width = w;
            window_->height = h;
        }
    } catch (const WordError& e) {
        warning(key + ": " + e.what());
    }
}

void ConfigReader::read_position(const std::string& key, const std::string& value) {
    try {
        window_->position = whole_field(key, value, 0, 8);
    } catch (const WordError& e) {
        warning(e.what());
    }
}

void ConfigReader::read_window_pos(const std::string& key, const std::string& value) {
    try {
        const auto parts = fields_of(value, {"x", "y"});
        window_->window_pos =
            std::make_pair(finite_field("x", parts[0]), finite_field("y", parts[1]));
    } catch (const WordError& e) {
        warning(key + ": " + e.what());
    }
}

void ConfigReader::read_visible(const std::string& key, const std::string& value) {
    try {
        window_->visible = whole_field(key, value, 0, 1) == 1;
    } catch (const WordError& e) {
        warning(e.what());
    }
}

void ConfigReader::read_ident(const std::string&, const std::string& value) {
    window_->ident = value;
}

void ConfigReader::read_background(const std::string& key, const std::string& value) {
    try {
        const auto parts = fields_of(value, {"red", "green", "blue"});
        const auto channel = [&](int i, std::string_view name) {
            return static_cast<uint8_t>(whole_field(name, parts[i], 0, 255));
        };
        window_->background = {channel(0, "red"), channel(1, "green"), channel(2, "blue")};
    } catch (const WordError& e) {
        warning(key + ": " + e.what());
    }
}

}  // namespace

const std::vector<std::string_view>& simulator_window_keys() {
    static const std::vector<std::string_view> keys = {
        "alpha_blend",       // how see-through the simulator draws the window
        "child_3d",          // the window is a child of the 3D view
        "file",              // the window's background picture (the host fills background_color)
        "file_1024",         // the same for a 1024-wide screen
        "nomenu",            // the window is left out of the simulator's Views menu
        "render_3d_window",  // the 3D view behind the window
        "render_3d_window_default",  // whether it is there at the start
        "sizeable",                  // the pilot may resize the window
        "type",                      // a window of a special kind (the simulator's own)
        "window_size",               // its size as fractions of the screen, when undocked
        "window_size_ratio",         // its size against the screen's
        "zorder",                    // its stacking among the simulator's windows
    };
    return keys;
}

std::optional<uint32_t> PanelWindow::numeric_ident() const {
    // MAIN_PANEL is the simulator's name for ident 0.
    if (equal_ignoring_case(ident, "main_panel")) return 0u;
    try {
        return static_cast<uint32_t>(read_whole(ident, 0, UINT32_MAX));
    } catch (const WordError&) {
        return std::nullopt;
    }
}

PanelConfig read_panel_config(std::istream& in) {
    ConfigReader reader;
    std::string line;
    while (std::getline(in, line))
        if (!reader.read_line(std::move(line))) break;
    return reader.finish();
}

PanelConfig read_panel_config(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw HostError("cannot open " + file.string());
    return read_panel_config(in);
}

}  // namespace orrin::host
