/*
 * Registers the home page's views, the tea sale effect and the hold button in one call.
 */
#include "game/types.h"

#include "game/home/best_upgradable.h"
#include "game/home/hold_button.h"
#include "game/home/home_page.h"
#include "game/home/sell_tea_effect.h"
#include "game/home/tea_item.h"

void VSK::RegisterHomeTypes() {
    Register<HomePageView, TeaItemView, SellTeaEffect, BestUpgradableView, HoldButton>();
}
