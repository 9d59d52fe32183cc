/*
 * Gathers the registration of all the folders listed here behind a single call. A new folder needs
 * both its declaration in the header and its call below; without the call the code still builds,
 * but that folder's classes stay unregistered.
 */
#include "game/types.h"

void VSK::RegisterTypes() {
    RegisterAdTypes();
    RegisterAudioTypes();
    RegisterBoostTypes();
    RegisterBuildeeTypes();
    RegisterChestTypes();
    RegisterCraftTypes();
    RegisterCueletTypes();
    RegisterCutsceneTypes();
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
    RegisterScenarioTypes();
    RegisterSceneTypes();
    RegisterShopTypes();
    RegisterTeaBookTypes();
    RegisterTeaTypes();
    RegisterTurbineTypes();
    RegisterTutorialTypes();
    RegisterWorldTypes();
}
