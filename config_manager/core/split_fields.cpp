/*
 * Walks the text from separator to separator; after the last field the start moves one past the
 * text's end, which stops the loop.
 */
#include "split_fields.h"

namespace trimset {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

}  // namespace trimset
