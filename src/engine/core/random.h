#pragma once

#include <cstdint>

namespace Engine {

/// A seeded source of random numbers that gives the same sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// Gives `min` when the range is empty.
    int Range(int min, int maxExclusive);

    /// Both ends are included, and may come in either order.
    float Range(float min, float max);

    /// In [0, 1], both ends included.
    float Value();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace Engine
