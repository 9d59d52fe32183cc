/*
 * Runs a shop's offers: each item builds its cost from config text, is sold through it, then
 * counts down a cooldown in game ticks. The cost object calls back into the item, first to ask
 * whether it is on sale and then to grant the goods, start the cooldown and save the game. The
 * shop forwards ticks to its items, and saves and loads them by config key.
 */
#include "game/shop/shop.h"

#include "engine/core/format.h"
#include "game/ads/no_ad.h"
#include "game/main/game.h"
#include "game/numbers/number.h"
#include "game/save/keyed_records.h"
#include "game/shop/shop_cost.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

void ShopItemData::Describe(Type<ShopItemData>& type) {
    type.Field("leftTime", &ShopItemData::leftTime, JsonDataAttribute{});
    type.Field("data", &ShopItemData::data, JsonDataAttribute{});
}

void ShopData::Describe(Type<ShopData>& type) {
    type.Field("items", &ShopData::items, JsonDataAttribute{});
}

void ShopItemConfig::Describe(Type<ShopItemConfig>& type) {
    type.Base<Config>();
    type.Field("cost", &ShopItemConfig::cost);
    type.Field("cooldown", &ShopItemConfig::cooldown);
}

// Parse is also what ShopCost::FromString uses, so a text that passes here gives OnContext a cost.
// FromString returns null for other texts, and OnContext dereferences the result.
void ShopItemConfig::OnEditorValidate() {
    RequireAtLeast(cooldown, 0, "cooldown");
    if (ShopPrice::Parse(cost)) return;
    throw std::invalid_argument("the cost '" + cost + "' is not coin:N, energy:N, gem:N (N from 0) or ad:key");
}

ShopItem::ShopItem() = default;
ShopItem::~ShopItem() = default;

void ShopItem::OnContext() {
    cost = ShopCost::FromString(context(), config().cost);
    // Both callbacks hold a bare this, which works because the item owns the cost and so outlives
    // it.
    cost->isOnSale = [this] { return isOnSale(); };
    cost->onPurchased = [this] { _ApplyPurchase(); };
}

void ShopItem::_ApplyPurchase() {
    // An ad's reward arrives here without going through ShopCost::Purchase, so the sale state is
    // asked again. A second reward during the cooldown grants nothing.
    if (!isOnSale()) return;
    ApplyPurchase();
    leftTime = config().cooldown;
    // Saving comes last, so that the record holds both the goods and the new cooldown.
    Game::Of(context()).Save();
}

void ShopItem::_Tick() {
    PassedTicks(1);
    OnTick();
}

// Ticks passed in bulk only lower leftTime; OnTick runs from _Tick alone.
void ShopItem::PassedTicks(int ticks) {
    leftTime = CountDown(leftTime, ticks);
}

ShopItemData ShopItem::SaveData() const {
    return {leftTime, SavePayload(*this)};
}

void ShopItem::LoadData(const ShopItemData& data) {
    leftTime = SaveRepairs::Of(context()).Clamp("leftTime", data.leftTime);
    LoadPayload(*this, data.data);
}

void RewardShopItemConfig::Describe(Type<RewardShopItemConfig>& type) {
    type.Base<ShopItemConfig>();
    type.Field("reward", &RewardShopItemConfig::reward);
}

void RewardShopItemConfig::OnEditorValidate() {
    ShopItemConfig::OnEditorValidate();
    RequireNotNegative(reward, "reward");
}

// The reward is baked against the world as it is now, so the answer can change without a purchase.
bool RewardShopItem::isWorthSomething() const {
    return config().reward.Bake(Game::OfWorld(context())).amount > 0;
}

void RewardShopItem::ApplyPurchase() {
    World& world = Game::OfWorld(context());
    const Reward& reward = config().reward;
    world.GiveReward(reward, "shop", true);
    Analytics().NewDesignEvent(Format("page_shop:purchase_{0}:{1}", config().key(), EnumName(reward.type)),
                               reward.Bake(world).GetNormalizedAmount());
}

void NoAdShopItemConfig::Describe(Type<NoAdShopItemConfig>& type) {
    type.Base<ShopItemConfig>();
    type.Field("days", &NoAdShopItemConfig::days);
}

void NoAdShopItemConfig::OnEditorValidate() {
    ShopItemConfig::OnEditorValidate();
    RequireAtLeast(days, 1, "days");
}

void NoAdShopItem::ApplyPurchase() {
    Game::Of(context()).noAd->Activate(std::chrono::days(config().days));
    Analytics().NewDesignEvent("page_shop:purchase_" + config().key());
}

void ShopConfig::Describe(Type<ShopConfig>& type) {
    type.Base<Config>();
    type.Field("items", &ShopConfig::items);
    type.Field("_fetch", &ShopConfig::_fetch);
}

void ShopConfig::OnEditorValidate() {
    // The flag works as a one-shot button: reading it resets it, and the list is then replaced,
    // inactive children included.
    if (std::exchange(_fetch, false)) items = object().GetComponentsInChildren<ShopItemConfig>(Inactive::Include);
    // GetItem stops at the first match and saves are filed by key, so a repeated key would hide an
    // offer.
    RefuseRepeatedKeys(items);
}

void Shop::OnContext() {
    items = CreateThings<ShopItem>(config().items);
}

ShopItem* Shop::GetItem(std::string_view key) const {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->config().key() == key; });
    return found == items.end() ? nullptr : found->get();
}

void Shop::Tick() {
    for (const auto& item : items) item->_Tick();
}

void Shop::PassedTicks(int ticks) {
    for (const auto& item : items) item->PassedTicks(ticks);
}

ShopData Shop::SaveData() const {
    return {SaveByKey(items)};
}

void Shop::LoadData(const ShopData& data) {
    LoadByKey(items, data.items, context());
}

}  // namespace VSK
