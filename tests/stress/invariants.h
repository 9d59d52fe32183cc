#pragma once

#include <stdexcept>

class Player;

/// The game did what it must never do.
struct Broken : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws Broken for an error in the log. Empties the log, which would otherwise grow through a long run.
void CheckLog(const Player& player);

/// Throws Broken for an error in the log, a balance that is negative or not finite, or a building on two slots.
void CheckGarden(const Player& player);

/// Throws Broken if loading had to mend the save.
void CheckNothingWasMended(const Player& player);
