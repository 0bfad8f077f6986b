#include "panel_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

namespace orrin::render {
namespace {

std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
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

template <typename T>
std::optional<T> number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

bool starts_with_ci(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() && lower(s.substr(0, prefix.size())) == prefix;
}

}  // namespace

std::optional<uint32_t> PanelWindow::numeric_ident() const {
    if (lower(ident) == "main_panel") return 0u;  // the simulator's name for ident 0
    return number<uint32_t>(ident);
}

PanelConfig read_panel_config(std::istream& in) {
    PanelConfig config;
    std::map<std::string, std::string> titles;  // lower-cased section -> title
    enum class Section { other, titles, window, vcockpit } kind = Section::other;
    PanelWindow* window = nullptr;
    std::string line;
    int number_of_line = 0;

    auto problem = [&](const std::string& message) {
        config.problems.push_back({number_of_line, message});
    };
    auto pair_of = [&](const std::string& value,
                       const char* what) -> std::optional<std::pair<std::string, std::string>> {
        const auto parts = split(value, ',');
        if (parts.size() != 2) {
            problem(std::string(what) + " needs two values: " + value);
            return std::nullopt;
        }
        return std::make_pair(parts[0], parts[1]);
    };

    while (std::getline(in, line)) {
        ++number_of_line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string text = trim(line);
        if (text.empty() || text[0] == ';' || text.rfind("//", 0) == 0) continue;
        if (text.front() == '[') {
            if (text.back() != ']') {
                problem("section header without ']': " + text);
                kind = Section::other;
                window = nullptr;
                continue;
            }
            const std::string name = trim(std::string_view(text).substr(1, text.size() - 2));
            window = nullptr;
            if (lower(name) == "window titles") {
                kind = Section::titles;
            } else if (starts_with_ci(name, "window")) {
                kind = Section::window;
                config.windows.emplace_back();
                window = &config.windows.back();
                window->section = name;
            } else if (starts_with_ci(name, "vcockpit")) {
                kind = Section::vcockpit;
                config.vcockpits.emplace_back();
                window = &config.vcockpits.back();
                window->section = name;
            } else {
                kind = Section::other;
            }
            continue;
        }
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) {
            if (kind != Section::other) problem("line without '=': " + text);
            continue;
        }
        const std::string key = lower(trim(std::string_view(text).substr(0, equals)));
        const std::string value = trim(std::string_view(text).substr(equals + 1));
        if (kind == Section::titles) {
            titles[key] = value;
            continue;
        }
        if (window == nullptr) continue;

        if (key.rfind("gauge", 0) == 0) {
            const auto fields = split(value, ',');
            const std::size_t bang = fields[0].find('!');
            if (bang == std::string::npos || fields.size() < 3 || fields.size() > 5) {
                problem("gauge line is not module!gauge, x, y[, w[, h]]: " + value);
                continue;
            }
            PanelGauge gauge;
            gauge.module = trim(std::string_view(fields[0]).substr(0, bang));
            gauge.name = trim(std::string_view(fields[0]).substr(bang + 1));
            gauge.line = number_of_line;
            const auto x = number<int>(fields[1]), y = number<int>(fields[2]);
            std::optional<int> w, h;
            bool ok = x && y;
            if (fields.size() > 3) ok = ok && (w = number<int>(fields[3])) && *w > 0;
            if (fields.size() > 4) ok = ok && (h = number<int>(fields[4])) && *h > 0;
            if (!ok || gauge.name.empty()) {
                problem("bad gauge placement: " + value);
                continue;
            }
            gauge.x = *x;
            gauge.y = *y;
            gauge.width = w;
            gauge.height = h;
            window->gauges.push_back(std::move(gauge));
        } else if (key == "size_mm" || key == "pixel_size") {
            const auto p = pair_of(value, key.c_str());
            if (!p) continue;
            const auto w = number<int>(p->first), h = number<int>(p->second);
            if (!w || !h || *w <= 0 || *h <= 0) {
                problem("bad " + key + ": " + value);
                continue;
            }
            if (key == "size_mm" || window->width == 0) {
                window->width = *w;
                window->height = *h;
            }
        } else if (key == "position") {
            const auto p = number<int>(value);
            if (!p || *p < 0 || *p > 8)
                problem("position must be 0 to 8: " + value);
            else
                window->position = *p;
        } else if (key == "window_pos") {
            const auto p = pair_of(value, "window_pos");
            if (!p) continue;
            const auto x = number<double>(p->first), y = number<double>(p->second);
            if (!x || !y)
                problem("bad window_pos: " + value);
            else
                window->window_pos = std::make_pair(*x, *y);
        } else if (key == "visible") {
            window->visible = value == "1";
        } else if (key == "ident") {
            window->ident = value;
        } else if (key == "background_color") {
            const auto parts = split(value, ',');
            std::optional<int> r, g, b;
            if (parts.size() == 3)
                r = number<int>(parts[0]), g = number<int>(parts[1]), b = number<int>(parts[2]);
            if (!r || !g || !b)
                problem("bad background_color: " + value);
            else
                window->background =
                    QColor(std::clamp(*r, 0, 255), std::clamp(*g, 0, 255), std::clamp(*b, 0, 255));
        }
    }
    for (PanelWindow& w : config.windows)
        if (const auto it = titles.find(lower(w.section)); it != titles.end()) w.title = it->second;
    return config;
}

PanelConfig read_panel_config(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return read_panel_config(in);
}

}  // namespace orrin::render
