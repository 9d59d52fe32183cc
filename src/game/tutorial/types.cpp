/*
 * Registers the tutorial manager's config and the kinds of tutorial that content can list. A new
 * kind needs its own line here, with the tutorial class first and its config second.
 */
#include "game/types.h"

#include "game/tutorial/action_tutorials.h"
#include "game/tutorial/purchase_tutorials.h"
#include "game/tutorial/scenario_tutorials.h"

void VSK::RegisterTutorialTypes() {
    // Goes in without its thing, because World names TutorialManager outright when it creates it.
    // The tutorials below are created as plain `Tutorial` from a list of mixed configs, so each is
    // registered together with the config it belongs to.
    Register<TutorialManagerConfig>();
    Register<StartupScenarioTutorial, StartupScenarioTutorialConfig>();
    Register<AbcNumbersTutorial, AbcNumbersTutorialConfig>();
    Register<BuildeeIntroTutorial, BuildeeIntroTutorialConfig>();
    Register<TeaHouseIdleTutorial, TeaHouseIdleTutorialConfig>();
    Register<MushroomBuildeeTutorial, MushroomBuildeeTutorialConfig>();
    Register<HoneyBuildeeTutorial, HoneyBuildeeTutorialConfig>();
    Register<TreasureChestTutorial, TreasureChestTutorialConfig>();
    Register<UpgradeHoldTutorial, UpgradeHoldTutorialConfig>();
    Register<CollectTeaTutorial, CollectTeaTutorialConfig>();
    Register<HoneyCraftTutorial, HoneyCraftTutorialConfig>();
    Register<MushroomCraftTutorial, MushroomCraftTutorialConfig>();
    Register<UpgradeButtonTutorial, UpgradeButtonTutorialConfig>();
    Register<ChestRewardTutorial, ChestRewardTutorialConfig>();
    Register<UpgradeBuildeeTutorial, UpgradeBuildeeTutorialConfig>();
    Register<RoadmapPurchaseTutorial, RoadmapPurchaseTutorialConfig>();
    Register<LabPurchaseTutorial, LabPurchaseTutorialConfig>();
    Register<TeaBookButtonTutorial, TeaBookButtonTutorialConfig>();
    Register<LabTutorial, LabTutorialConfig>();
}
