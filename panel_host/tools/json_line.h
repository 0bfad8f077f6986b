// json_line.h - one JSON object on one line, written field by field in the
// style of the host's output: {"key": value, "key": value}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orrin::host {

class JsonLine {
   public:
    JsonLine& text(std::string_view key, std::string_view value);
    JsonLine& number(std::string_view key, double value);  // non-finite as "nan", "inf", "-inf"
    JsonLine& integer(std::string_view key, int64_t value);
    JsonLine& boolean(std::string_view key, bool value);
    JsonLine& null(std::string_view key);
    JsonLine& hex(std::string_view key, uint32_t value);  // "0x1015e"

    std::string str() const { return "{" + body_ + "}"; }

   private:
    void key(std::string_view k);
    std::string body_;
};

// value as a JSON string literal, quotes included.
std::string json_quoted(std::string_view value);

}  // namespace orrin::host
