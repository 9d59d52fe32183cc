#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// A rectangle whose sides follow the axes.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }

    /// A point on the edge is inside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.max.x > min.x && other.min.x < max.x && other.max.y > min.y && other.min.y < max.y;
    }

    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }

    bool operator==(const Rect&) const = default;
};

/// A transformation of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float radians, Vec2 scale) {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return {x.x * vector.x + y.x * vector.y, x.y * vector.x + y.y * vector.y}; }

    /// The smallest rectangle that holds the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Apply(rect.Center());
        const Vec2 half = glm::abs(rect.Size()) * 0.5f;
        const Vec2 extent = glm::abs(x) * half.x + glm::abs(y) * half.y;
        return {center - extent, center + extent};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A transformation that flattens the plane cannot be undone: its inverse takes every point to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (!std::isnormal(determinant)) return {Vec2{0}, Vec2{0}, Vec2{0}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, Vec2{0}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }

    bool operator==(const Affine&) const = default;
};

/// Goes on beyond `from` and `to` when `t` is outside [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return std::clamp<T>(value, 0, 1);
}

/// Steps towards `target` by at most `maxStep`, and lands on it exactly.
inline float MoveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return std::abs(gap) <= maxStep ? target : current + (gap < 0 ? -maxStep : maxStep);
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target : Lerp(current, target, maxStep / distance);
}

/// The nearest whole number; a half goes to the even neighbour.
template <std::floating_point T>
T RoundHalfEven(T value) {
    return std::nearbyint(value);
}

/// Drops the fraction; a value beyond the integer's range gives its nearest end, and NaN gives 0.
template <std::integral T>
T SaturatingCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

/// Smooth noise in [0, 1] whose features are about one unit wide.
float PerlinNoise(float x, float y);

}  // namespace Engine
