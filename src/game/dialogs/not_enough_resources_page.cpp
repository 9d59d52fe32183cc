/*
 * Offers the shop when a purchase falls short, and reports to analytics both that the dialog
 * opened and that the shop was chosen. Ok and Back just pop the page.
 */
#include "game/dialogs/not_enough_resources_page.h"

#include "corvane/langer/langer_text.h"
#include "game/home/home_page.h"
#include "game/main/game_viewable.h"
#include "services/analytics_service.h"

namespace VSK {

void NotEnoughResourcesPage::Describe(Type<NotEnoughResourcesPage>& type) {
    type.Base<Page>();
    type.Field("message", &NotEnoughResourcesPage::message, LangerTextCrewAttribute{});
    type.Method("Shop", &NotEnoughResourcesPage::Shop, CrewMethodAttribute{});
    type.Method("Ok", &NotEnoughResourcesPage::Ok, CrewMethodAttribute{});
    type.Method("Back", &NotEnoughResourcesPage::Back, CrewMethodAttribute{});
}

void NotEnoughResourcesPage::OnContext() {
    Page::OnContext();
    Analytics().NewDesignEvent("page_notEnoughRes:notEnoughRes_open");
}

void NotEnoughResourcesPage::Shop() {
    // Once the page is no longer valid, a tap neither opens the shop nor counts in analytics.
    if (!isValid()) return;
    // Reads the context before the pop, while the page is still up.
    GameViewable::Of(context()).homePage->OpenShop();
    PopPage();
    Analytics().NewDesignEvent("page_notEnoughRes:notEnoughRes_shop_tap");
}

}  // namespace VSK
