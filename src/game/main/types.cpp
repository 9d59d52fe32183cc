/*
 * Registers the types of the game's main part, with one call for each page view and one for the
 * rest.
 */
#include "game/types.h"

#include "game/main/game.h"
#include "game/main/game_page_view.h"
#include "game/main/game_viewable.h"
#include "game/main/main.h"
#include "game/main/opening_page.h"

void VSK::RegisterMainTypes() {
    Register<Main, TimeHandlerView, GameConfig, GameView>();
    Register<GamePageView>();
    Register<OpeningPageView>();
}
