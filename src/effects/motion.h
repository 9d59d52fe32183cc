#pragma once

#include <cmath>

#include "engine/scene/stage.h"

/// The sums that the decorative effects share.
namespace Motion {

/// The weakest that a wobble or a swing can be triggered.
inline constexpr float kLeastStrength = 0.1f;

inline double Now(bool unscaled) {
    return unscaled ? Engine::Time::UnscaledNow() : Engine::Time::Now();
}

inline float Delta(bool unscaled) {
    return unscaled ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
}

inline Engine::Wait Seconds(double seconds, bool unscaled) {
    return unscaled ? Engine::UnscaledSeconds(seconds) : Engine::Seconds(seconds);
}

inline float Draw(Engine::Vec2 range) {
    return Engine::Chance().Range(range.x, range.y);
}

/// -1 or 1.
inline float DrawSide() {
    return Engine::Chance().Range(0, 2) == 0 ? -1.0f : 1.0f;
}

/// A sine that repeats with each whole number. Takes a double, to stay smooth after hours of play.
inline float Wave(double turns) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * turns));
}

/// An oscillation that dies away as `progress` goes from 0 to 1. The phase is in radians.
inline float DampedWave(float progress, float oscillations, float decay, float phase = 0) {
    return std::sin(2 * Engine::kPi * oscillations * progress + phase) * std::exp(-decay * progress);
}

/// The factors that make a body narrower and taller by `amount`.
inline Engine::Vec2 Stretch(float amount) {
    return {1 - amount, 1 + amount};
}

/// The same for the body's shadow, which lies flat.
inline Engine::Vec2 StretchShadow(float amount) {
    constexpr float kForeshortening = 0.6f;
    return {1 - amount, 1 + kForeshortening * amount};
}

}  // namespace Motion
