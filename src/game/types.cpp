#include "game/types.h"

void VSK::RegisterTypes() {
    RegisterAdTypes();
    RegisterAudioTypes();
    RegisterBoostTypes();
    RegisterBuildeeTypes();
    RegisterChestTypes();
    RegisterCraftTypes();
    RegisterDialogTypes();
    RegisterEditingTypes();
    RegisterFlaggerTypes();
    RegisterGnomeTypes();
    RegisterHomeTypes();
    RegisterHoneyTypes();
    RegisterLabTypes();
    RegisterMainTypes();
    RegisterMissionTypes();
    RegisterNotificationTypes();
    RegisterNumberTypes();
    RegisterPlantTypes();
    RegisterRatingTypes();
    RegisterRewardTypes();
    RegisterRoadmapTypes();
    RegisterSceneTypes();
    RegisterShopTypes();
    RegisterTeaBookTypes();
    RegisterTeaTypes();
    RegisterTurbineTypes();
    RegisterWorldTypes();
}
