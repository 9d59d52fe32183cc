#pragma once

namespace VSK {

/// Makes the game's classes known to content and to the save.
void RegisterTypes();

// One per folder, each defined in that folder's types.cpp.
void RegisterAdTypes();
void RegisterAudioTypes();
void RegisterBuildeeTypes();
void RegisterDialogTypes();
void RegisterFlaggerTypes();
void RegisterHomeTypes();
void RegisterMainTypes();
void RegisterNotificationTypes();
void RegisterNumberTypes();
void RegisterPlantTypes();
void RegisterRewardTypes();
void RegisterRoadmapTypes();
void RegisterSceneTypes();
void RegisterShopTypes();
void RegisterTeaTypes();
void RegisterTurbineTypes();
void RegisterWorldTypes();

}  // namespace VSK
