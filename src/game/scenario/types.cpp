/*
 * Registers the scenario configs, then the views and the component that hides a picture, and last
 * the four concrete kinds of target.
 */
#include "game/types.h"

#include "game/scenario/scenario_player.h"
#include "game/scenario/simple_step.h"

void VSK::RegisterScenarioTypes() {
    Register<ScenarioPlayerConfig, SequentialScenarioConfig, SimpleScenarioStepConfig>();
    Register<ScenarioPlayerView, SimpleScenarioStepView, ScenarioPointerView, HiddenDuringScenario>();
    Register<CanvasScenarioTarget, SpriteScenarioTarget, MeshRendererScenarioTarget, SpriteLayerScenarioTarget>();
}
