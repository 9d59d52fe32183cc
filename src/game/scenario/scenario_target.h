#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Engine {
class Canvas;
class SortingGroup;
class SpriteRenderer;
}  // namespace Engine

namespace VSK {

class SpriteLayerController;

/// What lifts anything in the game above the dimming of a scenario.
inline constexpr int kRaisedOrder = 400;

/// Gives a part of the interface a canvas of its own, kRaisedOrder above the one it lies in.
Canvas& AddRaisedCanvas(SceneObject& object);

/// Something that a scenario's step can name, to make it stand out.
class ScenarioTarget : public Component {
public:
    static void Describe(Type<ScenarioTarget>& type);

    std::string key;
    /// Where a pointer touches it, and how that pointer is turned. Defaults to its own object.
    Transform* point = nullptr;

    virtual void BringToBack() {}
    virtual void BringToTop() {}

    void OnEditorReset() override { point = &transform(); }
};

class CanvasScenarioTarget final : public ScenarioTarget {
public:
    Handle<Canvas> canvas;  ///< Only while it is raised.

    void BringToBack() override;
    void BringToTop() override;
};

class SpriteScenarioTarget final : public ScenarioTarget {
public:
    static void Describe(Type<SpriteScenarioTarget>& type);

    SpriteRenderer* spriteRenderer = nullptr;

    void BringToBack() override;
    void BringToTop() override;
    void OnEditorValidate() override;
};

/// Raises a figure of many parts. `meshRenderer` defaults to the group on the same object.
class MeshRendererScenarioTarget final : public ScenarioTarget {
public:
    static void Describe(Type<MeshRendererScenarioTarget>& type);

    SortingGroup* meshRenderer = nullptr;

    void BringToBack() override;
    void BringToTop() override;
    void OnEditorValidate() override;
};

/// `spriteLayerController` defaults to the one on the same object.
class SpriteLayerScenarioTarget final : public ScenarioTarget {
public:
    static void Describe(Type<SpriteLayerScenarioTarget>& type);

    SpriteLayerController* spriteLayerController = nullptr;

    void BringToBack() override { Shift(-kRaisedOrder); }
    void BringToTop() override { Shift(kRaisedOrder); }
    void OnEditorValidate() override;

private:
    void Shift(int by) const;
};

}  // namespace VSK
