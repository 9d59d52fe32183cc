#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

/// One way in for text that the game did not write, or that may have changed since it did.
class FuzzTarget {
public:
    /// "save", "time" or "language".
    static std::unique_ptr<FuzzTarget> Named(std::string_view name);

    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    virtual std::string Mutate(std::string_view input, Engine::Random& random) const = 0;
    /// Throws Broken unless the game takes the input or refuses it cleanly.
    virtual void Run(std::string_view input) = 0;
};
