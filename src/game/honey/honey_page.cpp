/*
 * Shows one pot's jars, their worth and the two ways to claim them. The page takes its values from
 * the Honey it is given and hands claims back to it, while the view fills in the jar count. An ad
 * is asked for when the page opens and again when readiness changes.
 */
#include "game/honey/honey_page.h"

#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/ads/ad_button.h"
#include "game/ads/no_ad.h"
#include "game/honey/honey.h"
#include "game/main/game.h"
#include "services/analytics_service.h"

namespace VSK {

void HoneyPage::Describe(Type<HoneyPage>& type) {
    type.Base<Page>();
    type.Field("adButton", &HoneyPage::adButton, ViewCrewAttribute{});
    type.Field("price", &HoneyPage::price, TextCrewAttribute{});
    type.Field("totalPrice", &HoneyPage::totalPrice, TextCrewAttribute{});
    type.Field("adMultiplier", &HoneyPage::adMultiplier, TextCrewAttribute{});
    type.Field("isReady", &HoneyPage::isReady, SceneObjectCrewAttribute{});
    type.Field("isNotReady", &HoneyPage::isNotReady, SceneObjectCrewAttribute{});
    type.Field("isNoAd", &HoneyPage::isNoAd, SceneObjectCrewAttribute{});
    type.Field("isNotNoAd", &HoneyPage::isNotNoAd, SceneObjectCrewAttribute{});
    type.Method("Claim", &HoneyPage::Claim, CrewMethodAttribute{});
    type.Method("Back", &HoneyPage::Back, CrewMethodAttribute{});
}

// `price` names no state to follow, whereas `totalPrice` is worked out again when the jar count
// changes. The ad flags are read once, so they stay as they were when the page was made.
HoneyPage::HoneyPage(Honey& shown)
    : honey(shown),
      adButton(shown.adButton),
      price([this] { return FormatNumber(honey.GetTeaPrice()); }),
      totalPrice([this] { return FormatNumber(honey.GetTeaPrice() * honey.count); }, shown.count),
      adMultiplier(Format("x{0}", shown.config().adMultiplier)),
      isReady(shown.ready),
      isNotReady([this] { return !honey.ready; }, shown.ready),
      isNoAd(Game::Of(shown.context()).noAd->isActive()),
      isNotNoAd(!isNoAd) {}

// The subscription is handed to the page's context to hold. EnsureAd checks `ready` itself, so a
// change to not ready asks for nothing.
void HoneyPage::OnContext() {
    Page::OnContext();
    // The jars may fill while the page is open.
    context().Keep(honey.ready.onChanged.Subscribe([this] { honey.EnsureAd(); }));
}

void HoneyPage::OnPageOpen() {
    honey.EnsureAd();
    Analytics().NewDesignEvent("page_honey:honey_open");
}

// The page closes even if the pot had nothing to pay.
void HoneyPage::Claim() {
    honey.Claim();
    PopPage();
}

void HoneyPageView::Describe(Type<HoneyPageView>& type) {
    type.Base<ViewOf>();
    type.Field("count", &HoneyPageView::count);
}

void HoneyPageView::OnRender() {
    // The count is passed as the text's argument, and UpdateText has to follow for it to show.
    for (const LangerTextAdapter* label : count.comps) {
        label->langerText->args = {std::to_string(viewable().honey.count)};
        label->langerText->UpdateText();
    }
}

}  // namespace VSK
