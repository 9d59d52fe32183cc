#include "game/types.h"

void VSK::RegisterTypes() {
    RegisterAdTypes();
    RegisterAudioTypes();
    RegisterBoostTypes();
    RegisterBuildeeTypes();
    RegisterChestTypes();
    RegisterDialogTypes();
    RegisterFlaggerTypes();
    RegisterGnomeTypes();
    RegisterHomeTypes();
    RegisterHoneyTypes();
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
    RegisterTeaTypes();
    RegisterTurbineTypes();
    RegisterWorldTypes();
}
