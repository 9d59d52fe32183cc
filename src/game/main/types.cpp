#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/main/main.h"
#include "game/types.h"

void VSK::RegisterMainTypes() {
    Register<Main, TimeHandlerView, GameConfig, GameView>();
}
