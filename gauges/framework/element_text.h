// element_text.h - what a string element's update callback writes: its text,
// cut to the element's maximum characters. Before the host has handed out
// the element's buffer there is none, and nothing is written.
#pragma once

#include "gauge_kit.h"
#include "text_format.h"

namespace orrin {

// Writes text into the string element.
inline void write_text(ElementHeader* element, const char* text) {
    StringElement& string = element_as<StringElement>(element);
    format_text(string.text, string.max_chars + 1u, "%s", text);
}

// Writes values into the string element with a printf format of as many
// conversions.
template <typename... Values>
void write_format(ElementHeader* element, const char* format, Values... values) {
    StringElement& string = element_as<StringElement>(element);
    format_text(string.text, string.max_chars + 1u, format, values...);
}

}  // namespace orrin
