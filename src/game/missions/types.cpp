/*
 * Registers the kinds of mission with their configurations, together with the views of the daily
 * missions page.
 */
#include "game/types.h"

#include "game/missions/daily_missions.h"
#include "game/missions/daily_missions_page.h"
#include "game/missions/mission_kinds.h"

void VSK::RegisterMissionTypes() {
    using namespace Missions;
    using namespace Pages::NSDailyMissions;
    Register<MissionConfig, DailyMissionsConfig, DailyMissionsPageView, DailyMissionItemView, RewardItemView>();
    // Each kind is registered as a pair, mission and configuration. The inline namespaces let the
    // using directive above reach them all.
    Register<CollectTurbineEnergyMission, CollectTurbineEnergyMissionConfig>();
    Register<HoneyClaimMission, HoneyClaimMissionConfig>();
    Register<InfuseMission, InfuseMissionConfig>();
    Register<OpenTreasureChestMission, OpenTreasureChestMissionConfig>();
    Register<SellTeaMission, SellTeaMissionConfig>();
    Register<TapGnomeMission, TapGnomeMissionConfig>();
    Register<UpgradeMission, UpgradeMissionConfig>();
}
