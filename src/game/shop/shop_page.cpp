/*
 * Opens the shop as a page and connects its item views to the offers. The page subscribes to the
 * ad-free period and passes each change to the ad buttons, for as long as its scope lives. When
 * the view opens, each item view whose object name matches an offer's key gets a fresh model and
 * is rendered.
 */
#include "game/shop/shop_page.h"

#include "corvane/members/view_members.h"
#include "game/ads/ad_button.h"
#include "game/ads/no_ad.h"
#include "game/ads/no_ad_view.h"
#include "game/main/game.h"
#include "game/shop/shop_cost.h"
#include "game/shop/shop_items.h"
#include "services/analytics_service.h"

namespace VSK {

using Pages::NSShop::ShopItemView;

void ShopPage::Describe(Type<ShopPage>& type) {
    type.Base<Page>();
    type.Field("noAd", &ShopPage::noAd, ViewCrewAttribute{});
    type.Method("Back", &ShopPage::Back, CrewMethodAttribute{});
}

void ShopPage::OnContext() {
    Page::OnContext();
    NoAd& benefit = *Game::Of(context()).noAd;
    noAd = std::make_shared<NoAdViewable>(context(), benefit);
    // Whoever has just paid to be rid of ads must not meet one on this very page.
    context().Keep(benefit.activeUntil.onChanged.Subscribe([this] { RefreshAdButtons(); }));
    Analytics().NewDesignEvent("page_shop:shop_open");
}

void ShopPage::RefreshAdButtons() const {
    for (const auto& item : shop.items) {
        // Only costs paid by an ad have a button; for the others it is null.
        if (item->cost->adButton) item->cost->adButton->CheckNoAd();
    }
}

void ShopPageView::Describe(Type<ShopPageView>& type) {
    type.Base<PageViewOf<ShopPage>>();
    type.Field("items", &ShopPageView::items);
}

void ShopPageView::OnEditorValidate() {
    // A list filled by hand is kept, and only an empty one is collected.
    if (items.empty()) items = object().GetComponentsInChildren<ShopItemView>(Inactive::Include);
}

void ShopPageView::OnViewOpen() {
    for (ShopItemView* view : items) {
        ShopItem* item = viewable().shop.GetItem(view->object().name);
        if (!item) continue;
        const auto model = view->GetViewable();
        // Must come before Render, whose OnRender reads the model's item at once.
        model->_Setup(viewable().context(), *item);
        view->Render(model);
    }
}

}  // namespace VSK
