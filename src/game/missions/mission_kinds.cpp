/*
 * Decides which signals advance the two kinds of mission that are selective: upgrades by the class
 * of what was upgraded, and gnome taps by the type of reward the gnome has.
 */
#include "game/missions/mission_kinds.h"

#include "game/plant/plant.h"
#include "game/tea_book/tea_book.h"

namespace VSK::Missions {

void UpgradeMissionConfig::Describe(Type<UpgradeMissionConfig>& type) {
    type.Base<ProgressMissionConfig>();
    type.Field("upgradeType", &UpgradeMissionConfig::upgradeType);
}

bool UpgradeMission::Counts(const UpgradeSignal& signal) const {
    // A pointer cast gives null for an object of another class, so a signal counts only when the
    // object is of the chosen one.
    switch (config().upgradeType) {
        case UpgradeType::Plant:
            return dynamic_cast<Plant*>(&signal.upgradable) != nullptr;
        case UpgradeType::Turbine:
            return dynamic_cast<Turbine*>(&signal.upgradable) != nullptr;
        case UpgradeType::TeaBookItem:
            return dynamic_cast<TeaBookItem*>(&signal.upgradable) != nullptr;
    }
    return false;
}

void TapGnomeMissionConfig::Describe(Type<TapGnomeMissionConfig>& type) {
    type.Base<ProgressMissionConfig>();
    type.Field("rewardTypes", &TapGnomeMissionConfig::rewardTypes);
}

bool TapGnomeMission::Counts(const TapGnomeSignal& signal) const {
    // With no `rewardTypes` configured, no tap counts.
    return std::ranges::find(config().rewardTypes, signal.gnome.reward().type) != config().rewardTypes.end();
}

}  // namespace VSK::Missions
