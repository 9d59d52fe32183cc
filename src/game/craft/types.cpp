/*
 * Registers the views of the craft page and its two kinds of card.
 */
#include "game/types.h"

#include "game/craft/craft_lab_item.h"
#include "game/craft/craft_page.h"
#include "game/craft/craft_roadmap_item.h"

void VSK::RegisterCraftTypes() {
    using namespace Pages::Craft;
    Register<CraftPageView, CraftRoadmapItemView, CraftLabItemView>();
}
