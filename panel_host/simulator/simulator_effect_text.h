// simulator_effect_text.h - the effect texts of the simulator's event table,
// written with token labels and read with token numbers.
//
// effect<"COM 1 active [COM1_ACTIVE_BCD] and standby [COM1_STANDBY_BCD] change places">
// is the text "COM 1 active [23] and standby [617] change places", made while
// compiling: inside square brackets every word in capitals is the label of a
// row of simulator_variables.h and becomes that token's number; everything
// else stays as written ("[ADF_FREQUENCY_EXTENSION, low byte]"). A label the
// table does not have stops the build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulator_variables.h"

namespace orrin::host {
namespace effect_text {

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    char text[N];
    consteval Literal(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

constexpr bool starts_label(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool in_label(char c) { return starts_label(c) || (c >= '0' && c <= '9') || c == '_'; }

constexpr uint32_t token_number(std::string_view label) {
    for (const OrrinTokenVariable& row : kTokenVariables)
        if (label == row.label) return row.number;
    throw "an effect text names a token label that simulator_variables.h does not have";
}

constexpr std::size_t digit_count(uint32_t number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

// Calls copy(c) for each character the text keeps and number(n) for each
// label it replaces, in order.
template <typename Copy, typename Number>
constexpr void expand(std::string_view text, Copy copy, Number number) {
    bool bracketed = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (bracketed && starts_label(c)) {
            std::size_t end = i;
            while (end < text.size() && in_label(text[end])) ++end;
            number(token_number(text.substr(i, end - i)));
            i = end;
            continue;
        }
        if (c == '[') bracketed = true;
        if (c == ']') bracketed = false;
        copy(c);
        ++i;
    }
}

constexpr std::size_t expanded_size(std::string_view text) {
    std::size_t size = 0;
    expand(
        text, [&size](char) { ++size; }, [&size](uint32_t n) { size += digit_count(n); });
    return size;
}

template <Literal Text>
consteval auto expanded() {
    std::array<char, expanded_size(Text.view()) + 1> out{};
    std::size_t at = 0;
    expand(
        Text.view(), [&](char c) { out[at++] = c; },
        [&](uint32_t n) {
            const std::size_t digits = digit_count(n);
            for (std::size_t d = digits; d-- > 0; n /= 10)
                out[at + d] = static_cast<char>('0' + n % 10);
            at += digits;
        });
    return out;
}

template <Literal Text>
inline constexpr auto kExpanded = expanded<Text>();

}  // namespace effect_text

template <effect_text::Literal Text>
inline constexpr std::string_view effect{effect_text::kExpanded<Text>.data(),
                                         effect_text::kExpanded<Text>.size() - 1};

}  // namespace orrin::host
