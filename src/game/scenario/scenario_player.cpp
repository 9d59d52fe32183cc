/*
 * Keeps one scenario running in a context of its own and shows its current step while the home
 * screen is on top. Play and Stop change `scenario`, and onStepChanged reports the moves within
 * it; the viewable derives hasScenario, step and hasStep from these and from isHomeOnTop.
 * HiddenDuringScenario listens in turn to hasScenario.
 */
#include "game/scenario/scenario_player.h"

#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/main/game_viewable.h"

namespace VSK {

void ScenarioPlayer::Play(const ScenarioConfig& scenarioConfig) {
    Stop();
    scenarioContext = context().AppendToContext();
    const auto started = CreateThing<Scenario>(scenarioConfig, scenarioContext.get());
    // A scenario with no steps ends here, before `scenario` is set, and Stop disposes the context
    // just made for it.
    if (!started->currentStep) return Stop();
    // The first step was set during creation, so this does not report it; setting `scenario` below
    // does.
    scenarioContext->Keep(started->currentStep.onChanged.Subscribe([this] { onStepChanged.Raise(); }));
    scenarioContext->Keep(started->onComplete.Subscribe([this] { Stop(); }));
    scenario.SetValue(started);
}

void ScenarioPlayer::Stop() {
    // The field is emptied before Dispose, so a Stop called from within finds nothing left to
    // dispose.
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
    const GameViewable& screen = GameViewable::Of(context());
    context().Keep(screen.navigator->onStackChanged.Subscribe([this, &screen] {
        if (screen.IsHomeOnTop() != isHomeOnTop.value()) isHomeOnTop.SetValue(screen.IsHomeOnTop());
    }));
    hasScenario.Create([this] { return isHomeOnTop && player.scenario.value() != nullptr; }, player.scenario,
                       isHomeOnTop);
    // Following the scenario too is what closes the step of one that is stopped halfway.
    step.Create([this] { return MakeStep(); }, player.scenario, isHomeOnTop);
    // The selector above does not follow currentStep, so a move to the next step has to be passed
    // on by hand.
    context().Keep(player.onStepChanged.Subscribe([this] { step.Changed(); }));
    hasStep.Create([this] { return step.value() != nullptr; }, step);
}

std::shared_ptr<ScenarioStepViewable> ScenarioPlayerViewable::MakeStep() const {
    const auto& scenario = player.scenario.value();
    // currentStep turns null just before a scenario completes, and the step on screen goes with
    // it.
    if (!isHomeOnTop || !scenario || !scenario->currentStep) return nullptr;
    return scenario->currentStep.value()->CreateViewable();
}

void HiddenDuringScenario::Describe(Type<HiddenDuringScenario>& type) {
    type.Base<Component>();
}

void HiddenDuringScenario::OnHostEnable() {
    const auto* overlay = Scene::Current().FindComponent<ScenarioPlayerView>();
    if (!overlay || !overlay->isOpen()) return;
    const ScenarioPlayerViewable& shown = overlay->viewable();
    scenario_ = shown.hasScenario.onChanged.Subscribe([this, &shown] { Follow(shown); });
    // The subscription tells only of later changes, so the present state is applied at once.
    Follow(shown);
}

void HiddenDuringScenario::OnHostDisable() {
    scenario_ = {};
}

void HiddenDuringScenario::Follow(const ScenarioPlayerViewable& overlay) {
    if (auto* picture = object().GetComponent<Graphic>()) picture->SetEnabled(!overlay.hasScenario.value());
}

}  // namespace VSK
