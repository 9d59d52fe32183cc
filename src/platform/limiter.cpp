/*
 * Scales each frame of samples by the make-up gain and a limiting gain shared by its channels,
 * which keeps the stereo balance. The limiting gain carries over between calls, so consecutive
 * blocks of one stream belong to one Limiter.
 */
#include "platform/limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

constexpr float kFullScale = 32768;

std::int16_t ToSample(float value) {
    constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr float kHighest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(value * kFullScale, kLowest, kHighest)));
}

}  // namespace

// At 44100 Hz and 0.25 s the share is about 0.00009 a frame, which leaves some 37% of the gap
// after the release time. At least one channel keeps the loop in Process advancing.
Limiter::Limiter(const Options& options)
    : ceiling_(options.ceiling),
      makeUp_(options.makeUp),
      channels_(std::max(options.channels, 1)),
      recovery_(1 - std::exp(-1 / (static_cast<float>(options.sampleRate) * options.releaseSeconds))) {}

void Limiter::Process(std::span<std::int16_t> samples) {
    const auto channels = static_cast<std::size_t>(channels_);
    // Samples short of a whole frame at the end stay untouched.
    for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        const std::span<std::int16_t> sounds = samples.subspan(frame, channels);
        float peak = 0;
        for (const std::int16_t sample : sounds) peak = std::max(peak, std::abs(sample / kFullScale * makeUp_));
        // The gain meets a peak at once, so that nothing passes over the ceiling, and then rises slowly again.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        for (std::int16_t& sample : sounds) sample = ToSample(sample / kFullScale * makeUp_ * gain_);
        gain_ += (1 - gain_) * recovery_;
    }
}

}  // namespace Platform
