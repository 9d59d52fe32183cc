#include "game/scenario/scenario_player.h"

#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace VSK {

void ScenarioPlayer::Play(const ScenarioConfig& scenarioConfig) {
    Stop();
    scenarioContext = context().AppendToContext();
    const auto started = CreateThing<Scenario>(scenarioConfig, scenarioContext.get());
    if (!started->currentStep) return Stop();
    scenarioContext->Keep(started->currentStep.onChanged.Subscribe([this] { onStepChanged.Raise(); }));
    scenarioContext->Keep(started->onComplete.Subscribe([this] { Stop(); }));
    scenario.SetValue(started);
}

void ScenarioPlayer::Stop() {
    if (const auto scope = std::exchange(scenarioContext, nullptr)) scope->Dispose();
    scenario.SetValue(nullptr);
}

void ScenarioPlayerViewable::Describe(Type<ScenarioPlayerViewable>& type) {
    type.Base<Viewable>();
    type.Field("hasScenario", &ScenarioPlayerViewable::hasScenario, SceneObjectCrewAttribute{});
    type.Field("hasStep", &ScenarioPlayerViewable::hasStep, SceneObjectCrewAttribute{});
    type.Field("step", &ScenarioPlayerViewable::step, SingleViewLoaderCrewAttribute{});
}

void ScenarioPlayerViewable::OnContext() {
    hasScenario.Create([this] { return player.scenario.value() != nullptr; }, player.scenario);
    // Following the scenario too is what closes the step of one that is stopped halfway.
    step.Create([this] { return MakeStep(); }, player.scenario);
    context().Keep(player.onStepChanged.Subscribe([this] { step.Changed(); }));
    hasStep.Create([this] { return step.value() != nullptr; }, step);
}

std::shared_ptr<ScenarioStepViewable> ScenarioPlayerViewable::MakeStep() const {
    const auto& scenario = player.scenario.value();
    return scenario && scenario->currentStep ? scenario->currentStep.value()->CreateViewable() : nullptr;
}

void HiddenDuringScenario::Describe(Type<HiddenDuringScenario>& type) {
    type.Base<Component>();
}

void HiddenDuringScenario::OnHostEnable() {
    const auto* overlay = Scene::Current().FindComponent<ScenarioPlayerView>();
    if (!overlay || !overlay->isOpen()) return;
    const ScenarioPlayer& player = overlay->viewable().player;
    scenario_ = player.scenario.onChanged.Subscribe([this, &player] { Follow(player); });
    Follow(player);
}

void HiddenDuringScenario::OnHostDisable() {
    scenario_ = {};
}

void HiddenDuringScenario::Follow(const ScenarioPlayer& player) {
    if (auto* picture = object().GetComponent<Graphic>()) picture->SetEnabled(!player.scenario.value());
}

}  // namespace VSK
