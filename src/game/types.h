#pragma once

namespace VSK {

/// Makes the game's classes known to content and to the save.
void RegisterTypes();

// One per folder, each defined in that folder's types.cpp.
void RegisterAdTypes();
void RegisterAudioTypes();
void RegisterBoostTypes();
void RegisterBuildeeTypes();
void RegisterChestTypes();
void RegisterCraftTypes();
void RegisterCueletTypes();
void RegisterCutsceneTypes();
void RegisterDialogTypes();
void RegisterEditingTypes();
void RegisterFlaggerTypes();
void RegisterGnomeTypes();
void RegisterHomeTypes();
void RegisterHoneyTypes();
void RegisterLabTypes();
void RegisterMainTypes();
void RegisterMissionTypes();
void RegisterNotificationTypes();
void RegisterNumberTypes();
void RegisterPlantTypes();
void RegisterRatingTypes();
void RegisterRewardTypes();
void RegisterRoadmapTypes();
void RegisterScenarioTypes();
void RegisterSceneTypes();
void RegisterShopTypes();
void RegisterTeaBookTypes();
void RegisterTeaTypes();
void RegisterTurbineTypes();
void RegisterTutorialTypes();
void RegisterWorldTypes();

}  // namespace VSK
