#pragma once

#include <string>
#include <vector>

#include "game/buildee/buildee.h"
#include "game/buildee/buildee_view.h"
#include "game/world/reward.h"

namespace VSK {

class AdButtonViewable;
class TreasureChest;
class TreasureChestViewable;

/// One step of the ladder.
struct TreasureChestItem {
    static void Describe(Type<TreasureChestItem>& type);

    int time = 0;  ///< Game ticks after the step before, or after the start of the cycle.
    std::string adKey;
    Reward reward;
};

class TreasureChestConfig final : public BuildeeKindConfig<BuildeeConfig, TreasureChest, TreasureChestViewable> {
public:
    static void Describe(Type<TreasureChestConfig>& type);

    int time = 0;  ///< The length of a cycle, in game ticks.
    std::vector<TreasureChestItem> items;

    void OnEditorValidate() override;
};

/// A ladder of rewards, one for each ad, that starts over when its cycle ends. A new chest gives its first for nothing.
class TreasureChest final : public BuildeeOf<TreasureChestConfig>, public IMovable {
public:
    static void Describe(Type<TreasureChest>& type);

    State<int> progress;   ///< Steps taken in this cycle.
    State<bool> canWatch;  ///< Follows the countdown at each tick.
    StateSelector<bool> waiting;
    int totalLeftTime = 0;        ///< Game ticks until the cycle ends.
    int leftTime = 0;             ///< Game ticks until the next step is offered.
    std::vector<Reward> rewards;  ///< One per step, baked when the cycle began.
    std::shared_ptr<AdButtonViewable> adButton;

    /// Starts a new cycle.
    void Generate();
    void TryGenerate();
    /// Game ticks until there is something to take.
    int GetLeftTime() const { return stepsRemain() ? leftTime : totalLeftTime; }
    void EnsureAd() const;
    /// False, changing nothing, unless the step's own wait is over.
    bool PurchaseCurrent();

    std::shared_ptr<Page> GetPage() override;
    void PassedTicks(int ticks) override;
    void OnContext() override;

private:
    void OnAdded() override;
    void OnTick() override;
    void Save(JsonData& data) const override { data.Write("reward", rewards); }
    void Load(const JsonData& data) override;

    bool stepsRemain() const { return progress < std::ssize(config().items); }
    bool offersStep() const { return leftTime <= 0 && stepsRemain(); }
    void RunDown(int ticks);
};

class TreasureChestViewable final : public BuildeeViewable {
public:
    static void Describe(Type<TreasureChestViewable>& type);

    StateSelector<bool> canWatch;
    StateSelector<bool> waiting;

private:
    void Setup() override;
};

class TreasureChestView final : public BuildeeViewOf<TreasureChestViewable> {};

struct OpenTreasureChestSignal : Signal {
    int progress = 0;  ///< With this step counted.
};

}  // namespace VSK
