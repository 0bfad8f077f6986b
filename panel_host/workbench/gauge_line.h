// gauge_line.h - a gauge line of a Panel.cfg as the text it is in the file,
// for placing gauges by hand:
//
//   gauge03=Orrin!Clock, 20, 110, 150, 150
//
// Its numbers are read by the host's own rule (whole decimal numbers, a width
// and height above 0, the module and gauge before them) and written again in
// place: only the digits of each number change, and every other byte of the
// line (spaces, the key's spelling, a '\r' of a CRLF file) stays. Plain
// bytes, no Qt: the file's encoding is never touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrin::workbench {

// Where a gauge line places its gauge: x and y, and the width and height
// when the line gives them (in the window's Panel.cfg units).
struct GaugeNumbers {
    int x = 0, y = 0;
    std::optional<int> width, height;
    bool operator==(const GaugeNumbers&) const = default;
};

// What a gauge line says, as the host reads it.
struct GaugeLine {
    std::string module, name;  // "Orrin", "Clock": before and after the '!'
    GaugeNumbers numbers;
};

// The gauge line in one line of a file (without its '\n'), or nothing when the
// line is not a gauge line whose numbers the host reads.
std::optional<GaugeLine> read_gauge_line(std::string_view line);

// The line with its numbers replaced by `numbers`, every other byte kept; a
// width or height the line lacks is added after the last number, with the
// line's own separator. Nothing when the line is not a gauge line whose
// numbers the host reads, or when `numbers` leaves out a width or height the
// line gives.
std::optional<std::string> with_gauge_numbers(std::string_view line, const GaugeNumbers& numbers);

// Line `number` of a file's text (counted from 1 as the Panel.cfg reader
// counts them, at each '\n'), without its '\n'; nothing past the last line.
std::optional<std::string_view> line_of(std::string_view text, int number);

// The file's text with line `number` (which must exist) replaced by `line`;
// every other byte kept.
std::string with_line(std::string_view text, int number, std::string_view line);

}  // namespace orrin::workbench
