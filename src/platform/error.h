#pragma once

#include <stdexcept>

namespace Platform {

/// The machine cannot do what the game needs. Its message is one line, fit to show to the player.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
