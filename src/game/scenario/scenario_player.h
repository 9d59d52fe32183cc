#pragma once

#include <memory>

#include "game/scenario/scenario.h"

namespace VSK {

class ScenarioPlayerConfig final : public Config {};

/// Runs one scenario at a time.
class ScenarioPlayer final : public ThingOf<ScenarioPlayerConfig> {
public:
    State<std::shared_ptr<Scenario>> scenario;  ///< Null while none runs.
    std::shared_ptr<Context> scenarioContext;
    Event<> onStepChanged;

    /// Takes the place of a running one. A scenario without steps leaves the player idle.
    void Play(const ScenarioConfig& scenarioConfig);
    void Stop();
};

/// The overlay that dims the game and shows the running step. A step speaks of the home screen, so while a page or a
/// dialog covers that, such as one that opened by itself, the step waits hidden and shows again when it closes.
class ScenarioPlayerViewable final : public Viewable, public IWithContext {
public:
    static void Describe(Type<ScenarioPlayerViewable>& type);

    explicit ScenarioPlayerViewable(ScenarioPlayer& shown) : player(shown) {}

    ScenarioPlayer& player;
    State<bool> isHomeOnTop;
    /// A scenario runs and its step is on screen.
    StateSelector<bool> hasScenario;
    StateSelector<std::shared_ptr<ScenarioStepViewable>> step;
    StateSelector<bool> hasStep;

    void OnContext() override;

private:
    std::shared_ptr<ScenarioStepViewable> MakeStep() const;
};

class ScenarioPlayerView final : public ViewOf<ScenarioPlayerViewable> {};

/// Hides the picture on its object while a scenario's step is on screen: a second guide on a page, who would stand
/// beside the one that is talking.
class HiddenDuringScenario final : public Component {
public:
    static void Describe(Type<HiddenDuringScenario>& type);

    void OnHostEnable() override;
    void OnHostDisable() override;

private:
    void Follow(const ScenarioPlayerViewable& overlay);

    Subscription scenario_;
};

}  // namespace VSK
