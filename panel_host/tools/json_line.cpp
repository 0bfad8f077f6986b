/*
 * Builds one JSON object as text: each writer has key() put the separator and the quoted name into
 * body_, then appends its value and returns the object, so calls can be chained. Fields come out
 * in call order, and a name given twice is written twice.
 */
#include "json_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orrin::host {

std::string json_quoted(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void JsonLine::key(std::string_view k) {
    if (!body_.empty()) body_ += ", ";
    body_ += json_quoted(k);
    body_ += ": ";
}

JsonLine& JsonLine::text(std::string_view k, std::string_view value) {
    key(k);
    body_ += json_quoted(value);
    return *this;
}

JsonLine& JsonLine::number(std::string_view k, double value) {
    if (std::isnan(value)) return text(k, "nan");
    if (std::isinf(value)) return text(k, value > 0 ? "inf" : "-inf");
    key(k);
    char buffer[64];
    // The shortest digits that read back as the same double, whatever the locale: 4.2 stays 4.2.
    // No terminator is written, so result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    body_.append(buffer, result.ptr);
    return *this;
}

JsonLine& JsonLine::integer(std::string_view k, int64_t value) {
    key(k);
    body_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::boolean(std::string_view k, bool value) {
    key(k);
    body_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::null(std::string_view k) {
    key(k);
    body_ += "null";
    return *this;
}

JsonLine& JsonLine::hex(std::string_view k, uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%x", value);
    return text(k, buffer);
}

}  // namespace orrin::host
