// display_text_table.h - the table of display texts that both sides of the
// display face check draw: one row a line, "FLAGS WIDTH HEIGHT TEXT", '#'
// lines and blank lines skipped. Plain C++ so that the Windows program reads
// it too. A malformed row throws, naming its line.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orrin::test {

struct DisplayTextRow {
    uint32_t flags = 0;
    int width = 0;
    int height = 0;
    std::string text;
};

inline std::vector<DisplayTextRow> parse_display_texts(std::istream& in) {
    std::vector<DisplayTextRow> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        DisplayTextRow row;
        fields >> std::hex >> row.flags >> std::dec >> row.width >> row.height;
        if (!fields || fields.get() != ' ' || row.width <= 0 || row.height <= 0 ||
            row.width > 2000 || row.height > 2000)
            throw std::runtime_error("display text table, line " + std::to_string(number) +
                                     ": not FLAGS WIDTH HEIGHT TEXT: " + line);
        std::getline(fields, row.text);
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<DisplayTextRow> read_display_texts(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    return parse_display_texts(in);
}

}  // namespace orrin::test
