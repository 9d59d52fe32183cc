/*
 * Runs timed bonuses that ads start. Boost makes the items from its config, passes ticks on to
 * them and saves them by key. A reward calls Active, which refills leftTime; each _Tick then takes
 * one off, brings isActive into line and lets the kind act. Since isActive only follows leftTime,
 * a boost just started or loaded takes effect at the next tick.
 */
#include "game/boost/boost.h"

#include "corvane/langer/langer.h"
#include "engine/render/sprite.h"
#include "game/ads/ad_button.h"
#include "game/audio/audio_manager.h"
#include "game/boost/boost_kinds.h"
#include "game/numbers/number.h"
#include "game/save/keyed_records.h"

namespace VSK {

void BoostItemData::Describe(Type<BoostItemData>& type) {
    type.Field("leftTime", &BoostItemData::leftTime, JsonDataAttribute{});
    type.Field("data", &BoostItemData::data, JsonDataAttribute{});
}

void BoostData::Describe(Type<BoostData>& type) {
    type.Field("items", &BoostData::items, JsonDataAttribute{});
}

void BoostItemConfig::Describe(Type<BoostItemConfig>& type) {
    type.Base<Config>();
    type.Field("title", &BoostItemConfig::title, TextKeyAttribute{});
    type.Field("description", &BoostItemConfig::description, TextKeyAttribute{});
    type.Field("time", &BoostItemConfig::time);
    type.Field("adKey", &BoostItemConfig::adKey);
    type.Field("audioActive", &BoostItemConfig::audioActive);
    type.Field("icon", &BoostItemConfig::icon);
}

void BoostItemConfig::OnEditorValidate() {
    RequireAtLeast(time, 1, "time");
}

void BoostItem::OnContext() {
    // Capturing this is allowed because the button drops a reward once this context is disposed.
    adButton = std::make_shared<AdButtonViewable>(context(), [this](const ServiceAdReward&) { Active(); });
    adButton->Setup(config().adKey);
}

void BoostItem::Active() {
    leftTime = config().time;
    AudioManager::PlayUI(config().audioActive);
}

void BoostItem::_Tick() {
    // With a time of 3, the ticks leave 2, 1 and 0: isActive turns on at the first and off at the
    // third.
    leftTime = CountDown(leftTime, 1);
    if (isActive != (leftTime > 0)) isActive.SetValue(leftTime > 0);
    // Runs last and whether active or not, so a kind can undo its effect on the very tick that
    // ends it.
    OnTick();
}

void BoostItem::LoadData(const BoostItemData& data) {
    leftTime = SaveRepairs::Of(context()).Clamp("a boost's time", data.leftTime);
    LoadPayload(*this, data.data);
}

void BoostConfig::Describe(Type<BoostConfig>& type) {
    type.Base<Config>();
    type.Field("items", &BoostConfig::items);
}

void BoostConfig::OnEditorValidate() {
    // Items are saved under their keys, so two with the same key would compete for one record.
    RefuseRepeatedKeys(items);
}

void Boost::OnContext() {
    items = CreateThings<BoostItem>(config().items);
    for (const auto& item : items) {
        // Only the first mushroom item is kept; a further one would tick but not count in
        // EnergyMultiplier. The plain pointer is good for as long as items holds that thing.
        if (!mushroomBoost) mushroomBoost = dynamic_cast<MushroomBoostItem*>(item.get());
    }
}

double Boost::EnergyMultiplier() const {
    // Gives 1 with no mushroom item or an inactive one, so callers can multiply without checking.
    return mushroomBoost && mushroomBoost->isActive ? mushroomBoost->config().multiplier : 1;
}

void Boost::Tick() const {
    for (const auto& item : items) item->_Tick();
}

BoostData Boost::SaveData() const {
    return {SaveByKey(items)};
}

void Boost::LoadData(const BoostData& data) {
    // Fills items that already exist, so OnContext must have made them first.
    LoadByKey(items, data.items, context());
}

}  // namespace VSK
