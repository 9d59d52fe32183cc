/*
 * Suggests the known name closest to a mistyped one by computing an edit distance to each
 * candidate and keeping the smallest. The distance table is filled one row per letter of the typo,
 * and three rows are enough because a swap looks back only two.
 */
#include "engine/core/suggest.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace Engine {
namespace {

/// Counts letters added, dropped, changed or swapped with their neighbour.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> older(b.size() + 1);
    std::vector<size_t> previous(b.size() + 1);
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        older.swap(previous);
        previous.swap(row);
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            const bool swapped = i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1];
            // For "ab" against "ba" the last cell becomes older[0] + 1 = 1, where changing both
            // letters would cost 2.
            if (swapped) row[j] = std::min(row[j], older[j - 2] + 1);
        }
    }
    return row.back();
}

}  // namespace

std::string NearestName(std::string_view typo, std::span<const std::string> known) {
    std::string_view nearest;
    size_t least = std::numeric_limits<size_t>::max();
    for (const std::string& name : known) {
        const size_t distance = EditDistance(typo, name);
        // On a tie the earlier name stays.
        if (distance >= least) continue;
        least = distance;
        nearest = name;
    }
    return std::string(nearest);
}

}  // namespace Engine
