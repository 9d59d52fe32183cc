#pragma once

#include <string>

#include "tests/play/player.h"

/// Waits for the ad button at this path to be ready, taps it, and takes the reward of the ad if there is one.
void WatchAd(Player& player, const std::string& adButton);

/// Adds a building by its key, as if it were bought, and lets it finish activating.
void Grow(const Player& player, const std::string& key);
