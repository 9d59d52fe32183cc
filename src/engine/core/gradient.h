#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Engine {

/// A colour that blends from stop to stop.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;

        bool operator==(const Stop&) const = default;
    };

    Gradient() = default;

    /// The stops may come in any order.
    explicit Gradient(std::vector<Stop> stops);

    /// The nearest stop's colour outside the stops; white when there are none.
    Color Evaluate(float time) const;

    const std::vector<Stop>& Stops() const { return stops_; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Stop> stops_;
};

}  // namespace Engine
