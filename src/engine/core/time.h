#pragma once

#include <cstdint>

namespace Engine {

/// Engine time in seconds. It advances only with frames, so it stands still while the game is paused.
class Time {
public:
    /// Since the stage began, slowed or sped up by the scale.
    static double Now() { return now_; }
    static float Delta() { return delta_; }
    static double UnscaledNow() { return unscaledNow_; }
    static float UnscaledDelta() { return unscaledDelta_; }
    static std::uint64_t FrameCount() { return frameCount_; }

    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }

private:
    friend class Stage;

    static void Reset() {
        now_ = unscaledNow_ = 0;
        delta_ = unscaledDelta_ = 0;
        frameCount_ = 0;
        scale_ = 1;
    }

    static void Advance(double seconds) {
        unscaledNow_ += seconds;
        unscaledDelta_ = static_cast<float>(seconds);
        now_ += seconds * scale_;
        delta_ = unscaledDelta_ * scale_;
        ++frameCount_;
    }

    static inline double now_ = 0;
    static inline double unscaledNow_ = 0;
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float scale_ = 1;
    static inline std::uint64_t frameCount_ = 0;
};

}  // namespace Engine
