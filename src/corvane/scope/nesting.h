#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Corvane {

/// For the validation of an asset that lists others of its kind: throws when following that list leads back to it.
template <class T>
void RefuseCycle(const T& start, std::vector<T*> T::* nested) {
    std::vector<const T*> reached((start.*nested).begin(), (start.*nested).end());
    for (std::size_t i = 0; i < reached.size(); ++i) {
        if (reached[i] == &start) throw std::invalid_argument("it is nested in itself");
        for (const T* next : reached[i]->*nested) {
            if (std::ranges::find(reached, next) == reached.end()) reached.push_back(next);
        }
    }
}

}  // namespace Corvane
