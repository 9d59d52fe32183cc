/*
 * Registers the chest, its config and its views with the type registry in one call.
 */
#include "game/types.h"

#include "game/chest/treasure_chest.h"
#include "game/chest/treasure_chest_page.h"

void VSK::RegisterChestTypes() {
    using namespace Pages::TreasureChestPage;
    Register<TreasureChest, TreasureChestConfig, TreasureChestView, TreasureChestItemView, TreasureChestPageView>();
}
