#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace Engine {

/// A textured quad and what is left of it after a few straight cuts.
class Polygon {
public:
    struct Corner {
        Vec2 position{0};
        Vec2 uv{0};
    };

    Polygon(const Rect& rect, const Rect& uv);

    std::span<const Corner> corners() const { return {corners_.data(), count_}; }

    void Transform(const Affine& transformation);
    /// Keeps what lies on the side of `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    void Cut(const Rect& kept);

private:
    /// A cut adds at most one corner.
    static constexpr std::size_t kMostCorners = 12;

    std::array<Corner, kMostCorners> corners_;
    std::size_t count_ = 4;
};

}  // namespace Engine
