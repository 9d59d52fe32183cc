#include "game/buildee/buildee.h"
#include "game/types.h"

void VSK::RegisterBuildeeTypes() {
    Register<BuildeeEntry>();
}
