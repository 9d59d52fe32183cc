/*
 * Runs a cycle of timed rewards. Each tick runs two clocks down, one for the next step and one for
 * the whole cycle, starts a new cycle if the old one is over, and then publishes in `canWatch`
 * whether a step is offered. The ad button's callback claims that step, which advances `progress`
 * and sets the next wait. The config's `items` and the baked `rewards` are read with the same
 * index, so they must keep the same length.
 */
#include "game/chest/treasure_chest.h"

#include "corvane/members/scene_members.h"
#include "game/ads/ad_button.h"
#include "game/chest/treasure_chest_page.h"
#include "game/main/game.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

void TreasureChestItem::Describe(Type<TreasureChestItem>& type) {
    type.Field("time", &TreasureChestItem::time);
    type.Field("adKey", &TreasureChestItem::adKey);
    type.Field("reward", &TreasureChestItem::reward);
}

void TreasureChestConfig::Describe(Type<TreasureChestConfig>& type) {
    type.Base<BuildeeConfig>();
    type.Field("time", &TreasureChestConfig::time);
    type.Field("items", &TreasureChestConfig::items);
}

// `items` must not be empty because OnContext and Generate read its first entry without a check. A
// step may have a wait of 0, but a cycle lasts at least 1 tick.
void TreasureChestConfig::OnEditorValidate() {
    BuildeeConfig::OnEditorValidate();
    RequireAtLeast(time, 1, "time");
    if (items.empty()) throw std::invalid_argument("'items' is empty");
    for (const TreasureChestItem& item : items) {
        RequireAtLeast(item.time, 0, "items.time");
        RequireNotNegative(item.reward, "items.reward");
    }
}

void TreasureChest::Describe(Type<TreasureChest>& type) {
    type.Base<Buildee>();
    type.Field("progress", &TreasureChest::progress, JsonDataStateAttribute{});
    type.Field("totalLeftTime", &TreasureChest::totalLeftTime, JsonDataAttribute{});
    type.Field("leftTime", &TreasureChest::leftTime, JsonDataAttribute{});
}

void TreasureChest::OnContext() {
    adButton = std::make_shared<AdButtonViewable>(context(), [this](const ServiceAdReward&) { PurchaseCurrent(); });
    adButton->Setup(config().items.front().adKey);
    waiting.Create([this] { return !canWatch; }, canWatch);
}

// Generate sets the first step's usual wait, so the wait can be cleared only after it.
void TreasureChest::OnAdded() {
    Buildee::OnAdded();
    Generate();
    leftTime = 0;
    adButton->MakeFree();
}

// Rewards are filled before `progress` is reset, so whatever reacts to the reset already reads the
// new cycle's rewards.
void TreasureChest::Generate() {
    totalLeftTime = config().time;
    leftTime = config().items.front().time;
    rewards.clear();
    for (const TreasureChestItem& item : config().items) rewards.push_back(item.reward.Bake(world()));
    progress.SetValue(0);
}

// Empty rewards also count as a finished cycle, which is how Load asks for a fresh one.
void TreasureChest::TryGenerate() {
    if (totalLeftTime <= 0 || rewards.empty()) Generate();
}

void TreasureChest::RunDown(int ticks) {
    leftTime = CountDown(leftTime, ticks);
    totalLeftTime = CountDown(totalLeftTime, ticks);
}

void TreasureChest::OnTick() {
    Buildee::OnTick();
    RunDown(1);
    TryGenerate();
    // Comes last, so a wait that goes from 1 to 0 in this tick is offered in this tick.
    if (canWatch != offersStep()) canWatch.SetValue(offersStep());
}

// Only the clocks move here. The next OnTick restarts a finished cycle, once and at full length,
// however many cycles the ticks would have spanned.
void TreasureChest::PassedTicks(int ticks) {
    Buildee::PassedTicks(ticks);
    RunDown(ticks);
}

void TreasureChest::Load(const JsonData& data) {
    Buildee::Load(data);
    rewards = data.Read<std::vector<Reward>>("reward");
    // More or fewer rewards than steps, or a negative `progress`, would break the shared index.
    // Clearing them makes TryGenerate begin again.
    if (!rewards.empty() && (rewards.size() != config().items.size() || progress < 0)) {
        repairs().Note("the chest's rewards do not fit its steps");
        rewards.clear();
    }
    TryGenerate();
}

void TreasureChest::EnsureAd() const {
    // After the last claim `canWatch` stays true until the next tick, so `stepsRemain` keeps the
    // index in range.
    if (canWatch && stepsRemain()) adButton->Ensure(config().items[progress].adKey);
}

bool TreasureChest::PurchaseCurrent() {
    // `canWatch` alone would let a second claim before the next tick take the next step too.
    if (!canWatch || !offersStep()) return false;
    const Reward reward = rewards[progress];
    world().GiveReward(reward, "chest", true);
    // Logged before `progress` moves, so the first step is reported as 0.
    Analytics().NewDesignEvent(Format("page_chest:chest_reward_collect_ad:{0}", progress.value()),
                               reward.Bake(world()).GetNormalizedAmount());

    progress += 1;
    // With three steps, the third claim makes `progress` 3, and the wait becomes what is left of
    // the cycle. The signal and the save below both follow the new count.
    leftTime = stepsRemain() ? config().items[progress].time : totalLeftTime;
    SignalBroker::Call(context(), OpenTreasureChestSignal{.progress = progress});
    world().game().Save();
    return true;
}

std::shared_ptr<Page> TreasureChest::GetPage() {
    return std::make_shared<TreasureChestPage>(*this);
}

void TreasureChestViewable::Describe(Type<TreasureChestViewable>& type) {
    type.Base<BuildeeViewable>();
    type.Field("canWatch", &TreasureChestViewable::canWatch, SceneObjectCrewAttribute{});
    type.Field("waiting", &TreasureChestViewable::waiting, SceneObjectCrewAttribute{});
}

void TreasureChestViewable::Setup() {
    const auto& chest = static_cast<TreasureChest&>(buildee());
    canWatch.SetTarget(chest.canWatch);
    waiting.SetTarget(chest.waiting);
}

}  // namespace VSK
