// A small aircraft file holding every key the centre of gravity is worked out
// from (the sample aircraft's numbers), and edits of single keys in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trimset::test {

inline constexpr std::string_view kBalanceCfg =
    "[WEIGHT_AND_BALANCE]\r\n"
    "max_gross_weight = 2450   // (pounds)\r\n"
    "empty_weight = 1650\r\n"
    "reference_datum_position = 0.0, 0.0, 0.0\r\n"
    "empty_weight_CG_position = -0.25, 0.0, 0.0\r\n"
    "CG_forward_limit = 0.11\r\n"
    "CG_aft_limit = 0.38\r\n"
    "station_load.0=175, 0, -1.5, -1, Pilot\r\n"
    "station_load.1=140, 0, 1.5, -1, co-pilot\r\n"
    "station_load.2=0, -2.2, -1, -1, passenger\r\n"
    "station_load.3=0, -2.2, 1, -1, passenger\r\n"
    "station_load.4=30, -4.2, 0, -1  baggage\r\n"
    "[fuel]\r\n"
    "LeftMain = -2.5, -5.2, 4.6, 28.0, 2.0\r\n"
    "RightMain = -2.5, 5.2, 4.6, 28.0, 2.0\r\n"
    "[airplane_geometry]\r\n"
    "wing_area = 174.0\r\n"
    "wing_span = 36.1\r\n"
    "wing_root_chord = 5.3\r\n"
    "wing_sweep = 0.0\r\n"
    "wing_pos_apex_lon = 1.0\r\n";

// The text with the line of `key` given `value`, or removed when there is none.
inline std::string WithKey(std::string_view text, std::string_view key,
                           std::optional<std::string_view> value) {
    std::string result;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin) + 1;
        const std::string_view line = text.substr(begin, end - begin);
        const std::size_t equals = line.find('=');
        std::string_view name = line.substr(0, equals == std::string_view::npos ? 0 : equals);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name != key) {
            result += line;
        } else if (value) {
            result += std::string(key) + " = " + std::string(*value) + "\r\n";
        }
        begin = end;
    }
    return result;
}

}  // namespace trimset::test
