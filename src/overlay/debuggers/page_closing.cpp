/*
 * Clears away the pages that purchases open, so that code can buy repeatedly with nobody at the
 * screen.
 */
#include "overlay/debuggers/page_closing.h"

#include "game/dialogs/alert_page.h"
#include "game/dialogs/not_enough_resources_page.h"
#include "game/editing/edit_world_page.h"
#include "game/shop/shop_page.h"
#include "game/world/world.h"

namespace VSK::DebugOverlay {

void CloseAlertsAndShops(const Game& game) {
    ClosePages<AlertPage>(game, &AlertPage::Ok);
    ClosePages<NotEnoughResourcesPage>(game, &Page::PopPage);
    ClosePages<ShopPage>(game, &Page::PopPage);
}

void Settle(World& world, Buildee& bought) {
    // Alerts are confirmed before the placing and the edit page is closed after it, so neither is
    // left open on return.
    ClosePages<AlertPage>(world.game(), &AlertPage::Ok);
    world.PlaceOnEmptySlot(bought);
    ClosePages<EditWorldPage>(world.game(), &EditWorldPage::Close);
}

}  // namespace VSK::DebugOverlay
