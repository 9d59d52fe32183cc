#include "platform/limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gmock/gmock.h>

namespace Platform {
namespace {

constexpr int kRate = 44100;

/// Interleaved stereo: a 440 Hz sine at `level` of full scale, on both channels.
std::vector<std::int16_t> Tone(float level, double seconds) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const double value = level * std::sin(2 * std::numbers::pi * 440 * i / kRate);
        samples.insert(samples.end(), 2, static_cast<std::int16_t>(std::lround(value * 32767)));
    }
    return samples;
}

float Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
    return static_cast<float>(peak) / 32768;
}

TEST(Limiter, PassesWhatIsUnderTheCeilingAndHoldsTheRestUnderItUntilItIsQuietAgain) {
    Limiter limiter({.ceiling = 0.89f, .makeUp = 2, .sampleRate = kRate, .releaseSeconds = 0.25f});

    std::vector<std::int16_t> quiet = Tone(0.2f, 0.5);
    const std::vector<std::int16_t> doubled = Tone(0.4f, 0.5);
    limiter.Process(quiet);
    for (std::size_t i = 0; i < quiet.size(); ++i) ASSERT_NEAR(quiet[i], doubled[i], 2) << i;

    // Twice the ceiling, after the make-up gain.
    std::vector<std::int16_t> loud = Tone(0.89f, 1);
    limiter.Process(loud);
    EXPECT_LE(Peak(loud), 0.89f + 1 / 32768.0f);
    EXPECT_GT(Peak(loud), 0.85f);
    // Turned down rather than clipped: a clipped sine would lie along the ceiling two thirds of the time.
    const auto flat = std::ranges::count_if(loud, [](std::int16_t sample) { return std::abs(sample) > 0.87f * 32768; });
    EXPECT_LT(flat, loud.size() / 4);
    EXPECT_NEAR(limiter.gain(), 0.5f, 0.02f);

    std::vector<std::int16_t> silence(2 * kRate * 2, 0);
    limiter.Process(silence);
    EXPECT_NEAR(limiter.gain(), 1, 0.01f);
}

}  // namespace
}  // namespace Platform
