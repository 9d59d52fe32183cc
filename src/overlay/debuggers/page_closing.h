#pragma once

#include "game/main/game.h"
#include "game/main/game_viewable.h"

namespace VSK {

class Buildee;

namespace DebugOverlay {

/// Applies an action that removes a page to every page of its kind.
template <class T>
void ClosePages(const Game& game, auto close) {
    while (T* page = game.viewable->navigator->GetOpen<T>()) std::invoke(close, *page);
}

/// Closes what a refused purchase opens.
void CloseAlertsAndShops(const Game& game);

/// Leaves a building that was just bought where it stands. One that is waiting for its new area to be announced takes
/// its slot at once, before later purchases fill the area.
void Settle(World& world, Buildee& bought);

}  // namespace DebugOverlay

}  // namespace VSK
