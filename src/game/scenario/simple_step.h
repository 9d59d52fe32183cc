#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/scenario/scenario.h"
#include "game/scenario/scenario_target.h"

namespace Corvane {
class ListLoader;
}

namespace Engine {
class RectTransform;
}

namespace VSK {

class SimpleScenarioStep;

class SimpleScenarioStepConfig final : public KindConfig<ScenarioStepConfig, SimpleScenarioStep> {
public:
    static void Describe(Type<SimpleScenarioStepConfig>& type);

    const RectTransform* rect = nullptr;  ///< Where the message stands on the screen; its own object's unless given.
    std::vector<std::string> targets;     ///< The keys of what is raised.
    std::vector<std::string> pointers;    ///< Those of them that are also pointed at.
    bool moveCamera = false;
    float cameraZoom = 0;
    Vec2 cameraOffset{0};
    std::string message;

    std::shared_ptr<ScenarioStepViewable> CreateViewable() const override;
    void OnEditorValidate() override;
};

/// A message, with the things that it speaks of raised above the dimming.
class SimpleScenarioStep final : public ThingOf<SimpleScenarioStepConfig, ScenarioStep> {};

class SimpleScenarioStepViewable final : public ScenarioStepViewable {
public:
    static void Describe(Type<SimpleScenarioStepViewable>& type);

    std::string message;

    const SimpleScenarioStepConfig& config() const { return static_cast<SimpleScenarioStep&>(*step).config(); }

    void Setup() override { message = config().message; }
    void Next() { step->CompleteStep(); }
};

class ScenarioPointerViewable final : public Viewable {
public:
    explicit ScenarioPointerViewable(ScenarioTarget& marked) : target(&marked) {}

    Handle<ScenarioTarget> target;
};

/// Stays on its target, and goes when that does.
class ScenarioPointerView final : public ViewOf<ScenarioPointerViewable> {
public:
    void OnHostLateFrame() override;

private:
    void OnRender() override { Follow(); }
    void Follow() const;
};

class SimpleScenarioStepView final : public ViewOf<SimpleScenarioStepViewable> {
public:
    static void Describe(Type<SimpleScenarioStepView>& type);

    RectTransform* rect = nullptr;  ///< The message box.
    ListLoader* pointers = nullptr;
    std::vector<std::shared_ptr<ScenarioPointerViewable>> pointersViewable;
    std::vector<Handle<ScenarioTarget>> targets;

private:
    void OnViewOpen() override;
    void OnViewClose() override;
    void OnRender() override;

    void Raise(ScenarioTarget& target);
};

}  // namespace VSK
