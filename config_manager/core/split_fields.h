// Splits a text into the fields between one separator character. Empty
// fields are skipped and not counted, blanks are kept: "175,,0" gives the two
// fields "175" and "0"; in "175, 0" the second field is " 0". A text without
// the separator is one field, an empty text none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trimset {

std::vector<std::string> SplitFields(std::string_view text, char separator = ',');

}  // namespace trimset
