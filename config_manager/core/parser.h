// Splits a text into the fields between single-character separators. Empty
// fields are skipped and not counted, blanks are kept: "175,,0" gives the two
// fields "175" and "0"; in "175, 0" the second field is " 0".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trimset {

class Parser {
   public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    // The separator: only the first character of the given text is kept; an
    // empty text leaves no separator, and then the whole text is one field.
    const std::string& Parse() const { return separator_; }
    void SetParse(std::string_view separator);

    // Field(0) is the whole text, Field(1) ... Field(NumberOfFields()) the
    // fields. Any other index throws std::out_of_range.
    const std::string& Field(int index) const;
    int NumberOfFields() const { return static_cast<int>(fields_.size()) - 1; }

   private:
    std::string text_;
    std::string separator_ = ",";
    std::vector<std::string> fields_{std::string()};
};

}  // namespace trimset
