/*
 * Clips a textured quad against straight lines, interpolating the texture coordinates together
 * with the positions.
 */
#include "engine/render/polygon.h"

#include <utility>

namespace Engine {

Polygon::Polygon(const Rect& rect, const Rect& uv)
    : corners_{{{rect.min, uv.min},
                {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                {rect.max, uv.max},
                {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}} {}

void Polygon::Transform(const Affine& transformation) {
    for (Corner& corner : std::span(corners_).first(count_)) corner.position = transformation.Apply(corner.position);
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    // The corners are rewritten while the edges are walked, so the walk reads a copy.
    const auto before = corners_;
    const std::size_t count = std::exchange(count_, 0);
    const auto keep = [this](const Corner& corner) {
        if (count_ < kMostCorners) corners_[count_++] = corner;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& from = before[i];
        const Corner& to = before[(i + 1) % count];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) keep(from);
        // Edges that only touch the line add nothing, since a corner on it is kept already; this
        // also keeps the divisor below from being zero.
        if (fromSide * toSide >= 0) continue;
        // Cutting an edge from x = 0 to 10 at x = 4 gives sides -4 and 6, so t = -4 / -10 = 0.4.
        const float t = fromSide / (fromSide - toSide);
        keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
}

void Polygon::Cut(const Rect& kept) {
    Cut(kept.min, {1, 0});
    Cut(kept.min, {0, 1});
    Cut(kept.max, {-1, 0});
    Cut(kept.max, {0, -1});
}

}  // namespace Engine
