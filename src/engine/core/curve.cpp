/*
 * Builds curves from keys or points and evaluates them at a time. The builders start from
 * FlatKeysAt, which gives zero tangents, and Through and Smooth then overwrite the slopes they
 * need. The constructor sorts the keys, and later steps rely on that order: the slopes between
 * neighbours, the binary search in Evaluate and the range in WrapTime.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

Curve FlatKeysAt(const std::vector<Vec2>& points) {
    std::vector<Curve::Key> keys;
    keys.reserve(points.size());
    for (const Vec2& point : points) keys.push_back({point.x, point.y});
    return Curve(std::move(keys));
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float Interpolate(const Curve::Key& from, const Curve::Key& to, float time) {
    // Checked first, since an infinite tangent would turn the sum below into infinity or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Wrap wrap) : wrap(wrap), keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and Evaluate starts from the last of
    // them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Through({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return FlatKeysAt({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return FlatKeysAt({{startTime, value}, {endTime, value}});
}

Curve Curve::Through(const std::vector<Vec2>& points) {
    Curve curve = FlatKeysAt(points);
    std::vector<Key>& keys = curve.keys_;
    for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = FlatKeysAt(points);
    std::vector<Key>& keys = curve.keys_;
    // The end keys are skipped and stay flat. Slopes of 1 and 3 give 2 * 3 / 4 = 1.5; opposite
    // signs mean a peak or dip, which stays flat too.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Slope(keys[i - 1], keys[i]);
        const float after = Slope(keys[i], keys[i + 1]);
        // The harmonic mean is at most twice the gentler slope, which keeps both segments from overshooting.
        if (before * after > 0) keys[i].inTangent = keys[i].outTangent = 2 * before * after / (before + after);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    time = WrapTime(time);
    // Finds the first key strictly later than time, so the span that Interpolate divides by is
    // above 0.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return Interpolate(*(next - 1), *next, time);
}

float Curve::WrapTime(float time) const {
    const float start = keys_.front().time;
    const float span = keys_.back().time - start;
    if (wrap == Wrap::Clamp || span <= 0) return time;

    // With keys from 0 to 2, ping-pong at time 3 has period 4 and reads 4 - 3 = 1. Looping at -0.5
    // gives a negative remainder, lifted to 1.5.
    const float period = wrap == Wrap::Loop ? span : 2 * span;
    float phase = std::fmod(time - start, period);
    if (phase < 0) phase += period;
    return start + (phase > span ? period - phase : phase);
}

}  // namespace Engine
