#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "game/missions/mission.h"
#include "game/world/entity.h"

namespace VSK {

struct DailyMissionsData {
    static void Describe(Type<DailyMissionsData>& type);

    int leftTime = 0;
    std::vector<MissionData> missions;
    std::vector<int> rewards;  ///< Places in the pool.
    bool claimed = false;
};

class DailyMissionsConfig final : public Config {
public:
    static void Describe(Type<DailyMissionsConfig>& type);

    int unlockAt = 0;  ///< The roadmap's progress from which missions are drawn.
    int pick = 5;
    std::vector<const MissionConfig*> missions;
    /// The pool for finishing the day, of which a day has at most one of each type.
    std::vector<Reward> rewards;
    int rewardsCount = 0;

    void OnEditorValidate() override;
};

/// A few missions, drawn anew every 24 hours, with rewards for claiming them all.
class DailyMissions final : public ThingOf<DailyMissionsConfig>,
                            public IPassedTicks,
                            public ISaveable<DailyMissionsData> {
public:
    int leftTime = 0;  ///< Game ticks until the day ends.
    StateList<std::shared_ptr<Mission>> missions;
    StateList<const Reward*> rewards;  ///< Into the configuration's pool.
    State<bool> claimed;
    StateSelector<bool> canClaim;

    /// Draws a new day; whatever was not claimed is lost.
    void Generate();
    /// Does nothing unless `canClaim`.
    void ClaimRewards();

    void Tick();
    void PassedTicks(int ticks) override;

    DailyMissionsData SaveData() const override;
    void LoadData(const DailyMissionsData& data) override;
    void OnContext() override;

private:
    void EndDay();
    Mission& AddMission(const MissionConfig& kind);

    World* world_ = nullptr;
    std::shared_ptr<Context> missionsContext_;
};

}  // namespace VSK
