#include "game/types.h"

#include "game/buildee/buildee.h"

void VSK::RegisterBuildeeTypes() {
    Register<BuildeeEntry>();
}
