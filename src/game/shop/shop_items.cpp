/*
 * Supplies the models and views of single offers on the shop page. A model is filled once: _Setup
 * stores the offer, builds its buy button and then lets the subclass prepare its texts. The view
 * reads the live offer on each host frame while open, and switches between price, timer and empty
 * state.
 */
#include "game/shop/shop_items.h"

#include "corvane/members/view_members.h"
#include "game/ads/no_ad.h"
#include "game/main/game.h"
#include "game/shop/shop_cost.h"
#include "game/world/world.h"

namespace VSK::Pages::NSShop {

void ShopItemViewable::Describe(Type<ShopItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("cost", &ShopItemViewable::cost, ViewCrewAttribute{});
}

void ShopItemViewable::_Setup(Context& scope, ShopItem& shown) {
    context = &scope;
    item = Share(shown);
    // The aliasing pointer points at the cost but shares ownership of the item, so the button
    // keeps the whole offer alive.
    cost = std::make_shared<ShopCostViewable>(std::shared_ptr<const ShopCost>(item, item->cost.get()));
    // Runs last because subclasses read the offer through item(), which dereferences the pointer
    // set above.
    Setup();
}

void ShopItemView::Describe(Type<ShopItemView>& type) {
    type.Base<View>();
    type.Field("timer", &ShopItemView::timer);
    type.Field("isTimer", &ShopItemView::isTimer);
    type.Field("isNotTimer", &ShopItemView::isNotTimer);
    type.Field("isEmpty", &ShopItemView::isEmpty);
}

void ShopItemView::OnHostFrame() {
    if (!isOpen()) return;
    const ShopItem& item = *static_cast<ShopItemViewable&>(RequireViewable()).item;
    // The model can keep an offer alive after its scope is disposed. The view then leaves its last
    // state standing, since ShowState reaches the game through that scope.
    if (!item.context().disposed()) ShowState(item);
}

// Exactly one of the three objects is active, and the cooldown wins: with leftTime 5 the timer
// shows even if the offer is worth nothing, and at 0 its worth decides.
void ShopItemView::ShowState(const ShopItem& item) {
    const bool isEmptyNow = !item.isCoolingDown() && !item.isWorthSomething();
    isTimer.SetActive(item.isCoolingDown());
    isEmpty.SetActive(isEmptyNow);
    isNotTimer.SetActive(!item.isCoolingDown() && !isEmptyNow);
    if (item.isCoolingDown()) countdown_.Show(timer, Game::Of(item.context()).TickToTime(item.leftTime));
}

void SimpleItemViewable::Describe(Type<SimpleItemViewable>& type) {
    type.Base<ShopItemViewable>();
    type.Field("amount", &SimpleItemViewable::amount, TextCrewAttribute{});
}

void SimpleItemViewable::Setup() {
    amount = FormatNumber(item().config().reward.amount);
}

void ClockItemViewable::Describe(Type<ClockItemViewable>& type) {
    type.Base<ShopItemViewable>();
    type.Field("time", &ClockItemViewable::time, TextCrewAttribute{});
    type.Field("value", &ClockItemViewable::value, TextCrewAttribute{});
    type.Field("coin", &ClockItemViewable::coin, SceneObjectCrewAttribute{});
    type.Field("energy", &ClockItemViewable::energy, SceneObjectCrewAttribute{});
}

// Whole hours, then the minutes left over; seconds are dropped. 90 minutes give "1h 30m", 60 give
// "1 hour" and 120 give "2 hours".
std::string ClockItemViewable::FormatTime(TimeSpan span) {
    const auto hours = span / std::chrono::hours(1);
    const auto minutes = span % std::chrono::hours(1) / std::chrono::minutes(1);
    if (minutes != 0) return Format("{0}h {1}m", hours, minutes);
    return Format(hours == 1 ? "{0} hour" : "{0} hours", hours);
}

void ClockItemViewable::Setup() {
    const Reward& reward = item().config().reward;
    const World& world = World::Of(item().context());
    // The reward's amount is a number of ticks here. The cast holds a value too large for an int
    // at the limit.
    time = FormatTime(world.game().TickToTime(SaturatingCast<int>(reward.amount)));
    coin = reward.type == RewardType::ComebackCoin;
    energy = reward.type == RewardType::ComebackEnergy;
    // Baked once at setup, so the figure does not follow the world while the page stays open.
    value = coin || energy ? FormatNumber(reward.Bake(world).amount) : "...";
}

void NoAdItemViewable::Describe(Type<NoAdItemViewable>& type) {
    type.Base<ShopItemViewable>();
    type.Field("title", &NoAdItemViewable::title, TextCrewAttribute{});
}

void NoAdItemViewable::Setup() {
    title = Format("{0} days", item().config().days);
}

void NoAdItemView::Describe(Type<NoAdItemView>& type) {
    type.Base<ShopItemViewOf>();
    type.Field("isActive", &NoAdItemView::isActive);
    type.Field("isNotActive", &NoAdItemView::isNotActive);
}

void NoAdItemView::ShowState(const ShopItem& item) {
    ShopItemView::ShowState(item);
    // Asked again on each call, so the end of the ad-free time shows without a new render. This
    // pair is independent of the three states above.
    const bool active = Game::Of(item.context()).noAd->isActive();
    isActive.SetActive(active);
    isNotActive.SetActive(!active);
}

}  // namespace VSK::Pages::NSShop
