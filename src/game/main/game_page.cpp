/*
 * Builds the root page around the first of the game's worlds and lends that world to whatever
 * looks it up. Once it has a context, the page makes the cursor and puts the world's viewable into
 * that context.
 */
#include "game/main/game_page.h"

#include "corvane/members/view_members.h"
#include "game/buildee/buildee_cursor.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/world/world_viewable.h"

namespace VSK {

void GamePage::Describe(Type<GamePage>& type) {
    type.Base<Page>();
    type.Field("cursor", &GamePage::cursor, ViewCrewAttribute{});
    type.Field("world", &GamePage::world);
}

// `front()` needs at least one world, so the game must have filled `worlds` before this runs.
GamePage::GamePage(GameViewable& screen)
    : game(screen), world(std::make_shared<WorldViewable>(*screen.game.worlds.front())) {}

World& GamePage::shownWorld() const {
    return world.value()->world;
}

void GamePage::OnContext() {
    Page::OnContext();
    cursor = std::make_shared<BuildeeCursorViewable>(context());
    context().Put(world.value());
}

}  // namespace VSK
