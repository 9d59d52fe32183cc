/*
 * Shows a chest's steps as a list of cards beside its ad button and countdown. The cards and the
 * page hold no progress of their own: their selectors read the chest and follow its `progress` and
 * `canWatch`. Opening the page, or a change of `canWatch` while it is open, asks the chest to get
 * its ad ready. The view refreshes the countdown each frame while the chest is waiting.
 */
#include "game/chest/treasure_chest_page.h"

#include "corvane/list/list_loader.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/ads/ad_button.h"
#include "game/chest/treasure_chest.h"
#include "game/main/game.h"
#include "game/rewards/reward_viewable.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace Pages::TreasureChestPage {

void TreasureChestItemViewable::Describe(Type<TreasureChestItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("received", &TreasureChestItemViewable::received, SceneObjectCrewAttribute{});
    type.Field("current", &TreasureChestItemViewable::current, SceneObjectCrewAttribute{});
    type.Field("locked", &TreasureChestItemViewable::locked, SceneObjectCrewAttribute{});
    type.Field("reward", &TreasureChestItemViewable::reward, ViewCrewAttribute{});
}

// Exactly one of the three marks is true for a card. At `progress` 2, cards 0 and 1 are received,
// card 2 is current and later ones are locked; once all steps are taken, every card is received.
// `reward` also depends on `progress`, so a restart of the cycle builds it from the newly baked
// rewards.
TreasureChestItemViewable::TreasureChestItemViewable(TreasureChest& chest, int step)
    : context(chest.context()),
      treasureChest(chest),
      item(chest.config().items.at(step)),
      index(step),
      received([this] { return index < treasureChest.progress; }, chest.progress),
      current([this] { return index == treasureChest.progress; }, chest.progress),
      locked([this] { return index > treasureChest.progress; }, chest.progress),
      reward([this] { return std::make_shared<RewardViewable>(context, treasureChest.rewards.at(index)); },
             chest.progress) {}

}  // namespace Pages::TreasureChestPage

void TreasureChestPage::Describe(Type<TreasureChestPage>& type) {
    type.Base<Page>();
    type.Field("canWatch", &TreasureChestPage::canWatch, SceneObjectCrewAttribute{});
    type.Field("waiting", &TreasureChestPage::waiting, SceneObjectCrewAttribute{});
    type.Field("adButton", &TreasureChestPage::adButton, ViewCrewAttribute{});
    type.Field("items", &TreasureChestPage::items, ListLoaderCrewAttribute{});
    type.Method("Back", &TreasureChestPage::Back, CrewMethodAttribute{});
}

// Makes one card for each baked reward, so the chest must have generated or loaded its rewards
// before the page is built.
TreasureChestPage::TreasureChestPage(TreasureChest& shown)
    : treasureChest(shown), canWatch(shown.canWatch), adButton(shown.adButton) {
    waiting.SetTarget(shown.waiting);
    for (int i = 0; i < std::ssize(shown.rewards); ++i) {
        items.push_back(std::make_shared<Pages::TreasureChestPage::TreasureChestItemViewable>(shown, i));
    }
}

void TreasureChestPage::OnContext() {
    Page::OnContext();
    // The next step may come up while the page is open.
    context().Keep(canWatch.onChanged.Subscribe([this] { treasureChest.EnsureAd(); }));
}

void TreasureChestPage::OnPageOpen() {
    // A step that was already on offer causes no change of `canWatch`, so the subscription alone
    // would miss it.
    treasureChest.EnsureAd();
    Analytics().NewDesignEvent("page_chest:chest_open");
}

void TreasureChestPageView::Describe(Type<TreasureChestPageView>& type) {
    type.Base<ViewOf>();
    type.Field("waitingText", &TreasureChestPageView::waitingText);
}

void TreasureChestPageView::OnHostFrame() {
    // The open check comes first, so the view model is read only while the view is open.
    if (!isOpen() || !viewable().waiting) return;
    const TreasureChest& chest = viewable().treasureChest;
    // Once all steps are taken, GetLeftTime gives the rest of the cycle, so the same text then
    // counts down to the restart.
    countdown_.Show(waitingText, chest.world().game().TickToTime(chest.GetLeftTime()));
}

}  // namespace VSK
