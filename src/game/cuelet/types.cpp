/*
 * Registers the types behind the hints and their pointer under one call.
 */
#include "game/types.h"

#include "game/cuelet/cuelet_view.h"

void VSK::RegisterCueletTypes() {
    Register<CueletManagerConfig, CueletStepConfig, CueletTarget, Passerby, CueletManagerView>();
}
