/*
 * Registers the shop's configs and the items they create, then its views, with the type system.
 */
#include "game/types.h"

#include "game/shop/shop_cost.h"
#include "game/shop/shop_items.h"
#include "game/shop/shop_page.h"

void VSK::RegisterShopTypes() {
    using namespace Pages::NSShop;
    Register<ShopConfig, RewardShopItemConfig, RewardShopItem, NoAdShopItemConfig, NoAdShopItem>();
    Register<ShopPageView, ShopCostView, SimpleItemView, ClockItemView, NoAdItemView>();
}
