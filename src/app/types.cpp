/*
 * Calls the registration of each layer in turn, the engine first and the overlay last. LoadGame
 * runs it before it loads any content.
 */
#include "app/types.h"

#include "corvane/types.h"
#include "effects/types.h"
#include "engine/engine.h"
#include "game/types.h"
#include "overlay/types.h"
#include "services/types.h"
#include "utility/types.h"

namespace App {

void RegisterTypes() {
    Engine::RegisterTypes();
    Corvane::RegisterTypes();
    RegisterUtilityTypes();
    ServiceSystem::RegisterTypes();
    RegisterEffectTypes();
    VSK::RegisterTypes();
    VSK::DebugOverlay::RegisterTypes();
}

}  // namespace App
