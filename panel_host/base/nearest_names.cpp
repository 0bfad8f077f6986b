/*
 * Ranks known names by how few typing slips part them from a typed one, and words the best of them
 * as a hint to end an error message with. Both sides are lowered before they are compared, so case
 * costs nothing, while the results keep the known spelling. did_you_mean takes its choice and
 * order from nearest_names and adds only the punctuation.
 */
#include "nearest_names.h"

#include <algorithm>

#include "ascii_case.h"

namespace orrin::host {
namespace {

// Typing slips from a to b: letters left out, added or changed, and two
// neighbours swapped, each one slip (the optimal string alignment distance).
std::size_t slips(const std::string& a, const std::string& b) {
    const std::size_t n = a.size(), m = b.size();
    // d[i][j] is the cost of turning the first i letters of a into the first j of b, so row and
    // column 0 are pure insertions and deletions.
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Crossed neighbours cost one slip instead of two changes: "atl" to "alt" is 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

constexpr std::size_t kLettersPerSlip = 3;
constexpr std::size_t kMostSlips = 3;
constexpr std::size_t kShortestPart = 3;

}  // namespace

std::vector<std::string> nearest_names(std::string_view typed,
                                       const std::vector<std::string_view>& known,
                                       std::size_t most) {
    const std::string lower = ascii_lower(typed);
    // 5 letters allow 1 slip, 8 allow 2, and 12 still allow only 3.
    const std::size_t allowed =
        std::clamp<std::size_t>(lower.size() / kLettersPerSlip, 1, kMostSlips);
    struct Near {
        std::size_t slips;
        std::size_t order;
    };
    std::vector<Near> near;
    for (std::size_t i = 0; i < known.size(); ++i) {
        const std::string name = ascii_lower(known[i]);
        // A name that differs in case alone is no typing slip, so it is not suggested.
        if (name == lower) continue;
        std::size_t distance = slips(lower, name);
        if (distance > allowed) {
            if (lower.size() < kShortestPart || name.find(lower) == std::string::npos) continue;
            distance = allowed + 1;  // holding it whole ranks after the slips
        }
        near.push_back({distance, i});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const Near& a, const Near& b) { return a.slips < b.slips; });
    std::vector<std::string> out;
    for (const Near& n : near) {
        if (out.size() == most) break;
        out.emplace_back(known[n.order]);
    }
    return out;
}

std::string did_you_mean(std::string_view typed, const std::vector<std::string_view>& known) {
    const std::vector<std::string> names = nearest_names(typed, known);
    if (names.empty()) return {};
    std::string text = " (did you mean ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names come out as "A", "B" or "C".
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += "\"" + names[i] + "\"";
    }
    return text + "?)";
}

}  // namespace orrin::host
