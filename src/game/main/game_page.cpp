#include "game/main/game_page.h"

#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/world/world_viewable.h"

namespace VSK {

void GamePage::Describe(Type<GamePage>& type) {
    type.Base<Page>();
    type.Field("world", &GamePage::world);
}

GamePage::GamePage(GameViewable& screen)
    : game(screen), world(std::make_shared<WorldViewable>(*screen.game.worlds.front())) {}

World& GamePage::shownWorld() const {
    return world.value()->world;
}

void GamePage::OnContext() {
    Page::OnContext();
    context().Put(world.value());
}

}  // namespace VSK
