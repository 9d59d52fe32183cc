/*
 * Blends colours between the two stops around a time, found by binary search in a list sorted once
 * at construction.
 */
#include "engine/core/gradient.h"

#include <algorithm>
#include <utility>

namespace Engine {

Gradient::Gradient(std::vector<Stop> stops) : stops_(std::move(stops)) {
    std::stable_sort(stops_.begin(), stops_.end(), [](const Stop& a, const Stop& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (stops_.empty()) return {};
    const auto next = std::ranges::upper_bound(stops_, time, {}, &Stop::time);
    if (next == stops_.begin()) return stops_.front().color;
    if (next == stops_.end()) return stops_.back().color;
    const Stop& previous = *(next - 1);
    // The divisor is above zero: `next` is strictly later than `time`, and `previous` is not.
    return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

}  // namespace Engine
