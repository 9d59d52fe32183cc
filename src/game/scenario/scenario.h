#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/view.h"
#include "corvane/scope/thing.h"
#include "game/namespaces.h"

namespace VSK {

class ScenarioStepViewable;
class SequentialScenario;

class ScenarioStepConfig : public Config, public IThingCreator {
public:
    virtual std::shared_ptr<ScenarioStepViewable> CreateViewable() const = 0;
};

/// One screen of a scenario.
class ScenarioStep : public ThingOf<ScenarioStepConfig> {
public:
    Event<> onComplete;

    void CompleteStep() const { onComplete.Raise(); }
    std::shared_ptr<ScenarioStepViewable> CreateViewable();
};

class ScenarioStepViewable : public Viewable {
public:
    std::shared_ptr<ScenarioStep> step;

    /// Runs once `step` is set.
    virtual void Setup() {}
};

class ScenarioConfig : public Config, public IThingCreator {};

/// An explanation that holds the screen until the player has been through its steps.
class Scenario : public ThingOf<ScenarioConfig> {
public:
    State<ScenarioStep*> currentStep;
    Event<> onComplete;

    void CompleteScenario();
};

class SequentialScenarioConfig final : public KindConfig<ScenarioConfig, SequentialScenario> {
public:
    static void Describe(Type<SequentialScenarioConfig>& type);

    std::vector<ScenarioStepConfig*> steps;
    bool _fetch = false;  ///< Fills `steps` from below this object.

    void OnEditorValidate() override;
};

/// Shows its steps one after another.
class SequentialScenario final : public ThingOf<SequentialScenarioConfig, Scenario> {
public:
    std::vector<std::shared_ptr<ScenarioStep>> steps;
    int currentStepIndex = 0;

    void OnContext() override;

private:
    void Advance(int completedIndex);
};

}  // namespace VSK
