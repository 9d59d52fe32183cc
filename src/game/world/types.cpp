/*
 * Registers the configs and entry of the world, then the classes that show it.
 */
#include "game/types.h"

#include "game/world/area.h"
#include "game/world/world.h"
#include "game/world/world_view.h"

void VSK::RegisterWorldTypes() {
    Register<WorldConfig, AreaConfig, SlotConfig, EntityEntry>();
    Register<WorldView, AreaView, SlotView, SlotCollider, OnSlotClick>();
}
