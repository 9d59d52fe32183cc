#pragma once

#include <cstdint>
#include <span>

namespace Platform {

/// Keeps a mix of interleaved samples under a ceiling. Below it the samples pass unchanged, but for the make-up gain; a
/// peak above it turns the gain down at once, and the gain recovers over the release.
class Limiter {
public:
    struct Options {
        float ceiling = 0.89f;  ///< Of full scale: about -1 dB.
        float makeUp = 1;       ///< On every sample, before the ceiling is applied.
        int sampleRate = 44100;
        int channels = 2;
        float releaseSeconds = 0.25f;
    };

    explicit Limiter(const Options& options);

    /// In place.
    void Process(std::span<std::int16_t> samples);

    /// The factor applied on top of the make-up gain; 1 while nothing is over the ceiling.
    float gain() const { return gain_; }

private:
    float ceiling_;
    float makeUp_;
    int channels_;
    float recovery_;  ///< The share of the way back to 1 that the gain goes in a sample.
    float gain_ = 1;
};

}  // namespace Platform
