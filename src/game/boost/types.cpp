/*
 * Passes the boost config, the dialog's views, and the bless, faster and mushroom items with their
 * configs to `Register`.
 */
#include "game/types.h"

#include "game/boost/boost_kinds.h"
#include "game/boost/boost_page.h"

void VSK::RegisterBoostTypes() {
    using namespace Pages::NSBoost;
    Register<BoostConfig, BoostItemView, BoostPageView>();
    Register<BlessBoostItem, BlessBoostItemConfig, FasterBoostItem, FasterBoostItemConfig, MushroomBoostItem,
             MushroomBoostItemConfig>();
}
