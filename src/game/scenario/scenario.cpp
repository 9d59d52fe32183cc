/*
 * Walks the player through a fixed list of steps, one current at a time. A step's onComplete leads
 * to Advance, which either moves currentStep on or ends the scenario, so currentStep is null once
 * it is over or if there were no steps.
 */
#include "game/scenario/scenario.h"

namespace VSK {

std::shared_ptr<ScenarioStepViewable> ScenarioStep::CreateViewable() {
    auto viewable = config().CreateViewable();
    viewable->step = Share(*this);
    // Setup may read `step`, so it must be set by now.
    viewable->Setup();
    return viewable;
}

void Scenario::CompleteScenario() {
    currentStep.SetValue(nullptr);
    // A listener may let go of this scenario, so nothing here may follow the Raise.
    onComplete.Raise();
}

void SequentialScenarioConfig::Describe(Type<SequentialScenarioConfig>& type) {
    type.Base<ScenarioConfig>();
    type.Field("steps", &SequentialScenarioConfig::steps);
    type.Field("_fetch", &SequentialScenarioConfig::_fetch);
}

void SequentialScenarioConfig::OnEditorValidate() {
    if (std::exchange(_fetch, false)) steps = object().GetComponentsInChildren<ScenarioStepConfig>(Inactive::Include);
}

void SequentialScenario::OnContext() {
    steps = CreateThings<ScenarioStep>(config().steps);
    // A step that is still on screen outlives a scenario that was stopped, and may yet be tapped.
    for (int i = 0; i < std::ssize(steps); ++i) {
        context().Keep(steps[i]->onComplete.Subscribe([this, i] { Advance(i); }));
    }
    if (!steps.empty()) currentStep.SetValue(steps.front().get());
}

void SequentialScenario::Advance(int completedIndex) {
    // Completing step 0 twice moves on once: the second time the index is already 1.
    if (completedIndex != currentStepIndex) return;
    ++currentStepIndex < std::ssize(steps) ? currentStep.SetValue(steps[currentStepIndex].get()) : CompleteScenario();
}

}  // namespace VSK
