#include "hand_edits.h"

#include "profile_file.h"

namespace trimset {
namespace {

// The text as it counts for a hand edit: without the own section, and
// without the blank lines a writer leaves or adds at its end.
std::string Comparable(std::string_view text, std::string_view own_section) {
    if (own_section.empty()) return std::string(text);
    std::string comparable = WithoutProfileSection(text, own_section);
    const std::size_t end = comparable.find_last_not_of(" \t\r\n");
    comparable.resize(end == std::string::npos ? 0 : end + 1);
    return comparable;
}

}  // namespace

bool EditedByHand(std::string_view in_use, const std::vector<std::string>& variants,
                  std::string_view own_section) {
    const std::string comparable = Comparable(in_use, own_section);
    for (const std::string& variant : variants) {
        if (Comparable(variant, own_section) == comparable) return false;
    }
    return true;
}

}  // namespace trimset
