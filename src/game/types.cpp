#include "game/types.h"

void VSK::RegisterTypes() {
    RegisterAudioTypes();
    RegisterBuildeeTypes();
    RegisterDialogTypes();
    RegisterFlaggerTypes();
    RegisterMainTypes();
    RegisterNotificationTypes();
    RegisterNumberTypes();
    RegisterPlantTypes();
    RegisterRoadmapTypes();
    RegisterTeaTypes();
    RegisterTurbineTypes();
    RegisterWorldTypes();
}
