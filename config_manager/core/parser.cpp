/*
 * Splits a text once, in SetText, and keeps the fields as copies that Field hands out by index.
 */
#include "parser.h"

#include <stdexcept>

namespace trimset {

void Parser::SetText(std::string_view text) {
    text_ = std::string(text);
    fields_.assign(1, text_);
    // An empty text keeps only field 0, so NumberOfFields() is 0.
    if (text.empty()) return;
    if (separator_.empty()) {
        fields_.push_back(text_);
        return;
    }
    const char separator = separator_.front();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        // Two separators in a row give end == start, and nothing is added.
        if (end > start) fields_.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Does not split again; the new separator counts from the next SetText on.
void Parser::SetParse(std::string_view separator) {
    separator_ = std::string(separator.substr(0, 1));
}

const std::string& Parser::Field(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= fields_.size()) {
        throw std::out_of_range("Parser::Field: no field " + std::to_string(index) +
                                " (the text has " + std::to_string(NumberOfFields()) + ")");
    }
    return fields_[static_cast<std::size_t>(index)];
}

}  // namespace trimset
