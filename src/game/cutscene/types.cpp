/*
 * Registers the cutscene types and the eyelid under one call.
 */
#include "game/types.h"

#include "game/cutscene/cutscene.h"

void VSK::RegisterCutsceneTypes() {
    Register<CutsceneConfig, Cutscene, CutsceneStep, CutscenePlayerView, Eyelid>();
}
