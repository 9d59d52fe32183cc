#include "game/types.h"

void VSK::RegisterTypes() {
    RegisterAdTypes();
    RegisterAudioTypes();
    RegisterBuildeeTypes();
    RegisterDialogTypes();
    RegisterFlaggerTypes();
    RegisterHomeTypes();
    RegisterMainTypes();
    RegisterNotificationTypes();
    RegisterNumberTypes();
    RegisterPlantTypes();
    RegisterRewardTypes();
    RegisterRoadmapTypes();
    RegisterSceneTypes();
    RegisterShopTypes();
    RegisterTeaTypes();
    RegisterTurbineTypes();
    RegisterWorldTypes();
}
