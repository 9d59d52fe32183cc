#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A value over time: a cubic Hermite spline through keys.
class Curve {
public:
    /// Tangents are slopes, in value per unit of time. An infinite one holds the earlier key's value until the next.
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    /// What the curve does before its first key and after its last.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;

    /// The keys may come in any order.
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);
    static Curve Constant(float value) { return Constant(0, 1, value); }

    /// Straight lines through points of (time, value).
    static Curve Through(const std::vector<Vec2>& points);

    /// A smooth line through points of (time, value) that starts and ends flat and never overshoots a point.
    static Curve Smooth(const std::vector<Vec2>& points);

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    /// The time of the last key.
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    const std::vector<Key>& Keys() const { return keys_; }

    bool operator==(const Curve&) const = default;

    Wrap wrap = Wrap::Clamp;

private:
    float WrapTime(float time) const;

    std::vector<Key> keys_;
};

}  // namespace Engine
