#pragma once

#include <string>
#include <string_view>

#include "tests/play/player.h"

namespace VSK {
class Buildee;
class Slot;
}  // namespace VSK

/// Waits for the ad button at this path to be ready, taps it, and takes the reward of the ad if there is one.
void WatchAd(Player& player, const std::string& adButton);

/// Adds a building by its key, as if it were bought, and lets it finish activating.
void Grow(const Player& player, const std::string& key);

/// Presses the back key until the home page is on top.
void CloseDialogs(Player& player);

/// Waits for a cup if the shelf is empty.
void SellCup(Player& player);
/// Sells cups until the garden has this many coins.
void EarnCoins(Player& player, double coins);

/// First drags the map if the slot is out of reach.
void TapSlot(Player& player, const VSK::Slot& slot);
/// Taps the cursor's button that has this face: "UpgradeFace", "OpenFace", "MoveFace", "StoreFace" or "ConfirmFace".
void TapCursor(Player& player, const std::string& face);

/// Buys the roadmap's next building from the home page, and leaves it where it lands, not yet activated.
VSK::Buildee& BuyNext(Player& player);
/// Takes the building that was just bought through the news of a new area, if any, and leaves it where it lands.
VSK::Buildee& PlaceNewBuildee(Player& player);

/// A plant's card in the open lab, wherever it is: in the row or in the mix.
Engine::SceneObject& LabCard(const Player& player, std::string_view plant);
/// Taps the cards of two plants of the open lab into the mix, and starts the fusion.
void Fuse(Player& player, std::string_view first, std::string_view second);
