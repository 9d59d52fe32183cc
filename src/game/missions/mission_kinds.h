/*
 * Defines the concrete missions as listeners: a SignalMission listens for one type of signal and
 * takes a step for each that Counts accepts. The macro makes the kinds that accept every signal,
 * while Upgrade and TapGnome override Counts. Each kind sits in an inline namespace, so its
 * classes can be named without it.
 */
#pragma once

#include <vector>

#include "game/buildee/upgradable_buildee.h"
#include "game/chest/treasure_chest.h"
#include "game/gnome/gnome.h"
#include "game/honey/honey.h"
#include "game/lab/lab.h"
#include "game/missions/mission.h"
#include "game/turbine/turbine.h"
#include "game/world/world.h"

namespace VSK::Missions {

/// A mission that takes one step for each signal `S` that it Counts.
template <class TConfig, class S>
class SignalMission : public ProgressMissionOf<TConfig> {
public:
    void OnContext() override {
        // This override hides the base's work, so it must call it: otherwise `flagger` would stay
        // null, and OnContextDispose goes through it.
        Mission::OnContext();
        // The base class depends on a template parameter, hence `this->` and the word `template`
        // before Listen.
        SignalBroker::WithContext(this->context()).template Listen<S>([this](const S& signal) {
            if (Counts(signal)) this->Progress();
        });
    }

private:
    // Private, yet the kinds can override it; only the listener above calls it.
    virtual bool Counts(const S& /*signal*/) const { return true; }
};

// A kind that counts every such signal.
#define VSK_COUNTING_MISSION(Kind, CountedSignal)                                                 \
    inline namespace Kind {                                                                       \
    class Kind##MissionConfig;                                                                    \
    class Kind##Mission final : public SignalMission<Kind##MissionConfig, CountedSignal> {};      \
    class Kind##MissionConfig final : public KindConfig<ProgressMissionConfig, Kind##Mission> {}; \
    }

// Gives SellTeaMission and SellTeaMissionConfig. The two name each other, so the macro declares
// the configuration before defining the mission.
VSK_COUNTING_MISSION(SellTea, SellTeaSignal)
VSK_COUNTING_MISSION(OpenTreasureChest, OpenTreasureChestSignal)
VSK_COUNTING_MISSION(Infuse, InfuseSignal)
VSK_COUNTING_MISSION(HoneyClaim, HoneyClaimSignal)
VSK_COUNTING_MISSION(CollectTurbineEnergy, CollectTurbineEnergySignal)

#undef VSK_COUNTING_MISSION

inline namespace Upgrade {

// A new value needs its own case in UpgradeMission::Counts; without one its missions would never
// advance.
enum class UpgradeType { Plant, Turbine, TeaBookItem };

class UpgradeMissionConfig;

class UpgradeMission final : public SignalMission<UpgradeMissionConfig, UpgradeSignal> {
    bool Counts(const UpgradeSignal& signal) const override;
};

class UpgradeMissionConfig final : public KindConfig<ProgressMissionConfig, UpgradeMission> {
public:
    static void Describe(Type<UpgradeMissionConfig>& type);

    UpgradeType upgradeType = UpgradeType::Plant;
};

}  // namespace Upgrade

inline namespace TapGnome {

class TapGnomeMissionConfig;

class TapGnomeMission final : public SignalMission<TapGnomeMissionConfig, TapGnomeSignal> {
    bool Counts(const TapGnomeSignal& signal) const override;
};

class TapGnomeMissionConfig final : public KindConfig<ProgressMissionConfig, TapGnomeMission> {
public:
    static void Describe(Type<TapGnomeMissionConfig>& type);

    std::vector<RewardType> rewardTypes;  ///< The gifts that count.
};

}  // namespace TapGnome

}  // namespace VSK::Missions
