/*
 * Lifts the things that a step names above the dimming, and puts them back. Interface parts get a
 * temporary canvas, while sprites, sorting groups and layered sprites have their own sorting order
 * shifted by kRaisedOrder. The shifts are relative and remember no earlier order, so each
 * BringToTop needs exactly one BringToBack.
 */
#include "game/scenario/scenario_target.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/scene/sprite_layer_controller.h"

namespace VSK {

Canvas& AddRaisedCanvas(SceneObject& object) {
    auto& canvas = object.AddComponent<Canvas>();
    // A canvas that reports order 5 is given 405.
    canvas.SetSortingOrder(canvas.sortingOrder() + kRaisedOrder);
    canvas.overrideSorting = true;
    return canvas;
}

void ScenarioTarget::Describe(Type<ScenarioTarget>& type) {
    type.Base<Component>();
    type.Field("key", &ScenarioTarget::key);
    type.Field("point", &ScenarioTarget::point, Required{});
}

void CanvasScenarioTarget::BringToBack() {
    // The handle is emptied first, so a second call does nothing, and a later BringToTop adds a
    // new canvas.
    if (const auto added = std::exchange(canvas, {})) added->Remove();
}

void CanvasScenarioTarget::BringToTop() {
    if (!canvas) canvas = &AddRaisedCanvas(object());
}

void SpriteScenarioTarget::Describe(Type<SpriteScenarioTarget>& type) {
    type.Base<ScenarioTarget>();
    type.Field("spriteRenderer", &SpriteScenarioTarget::spriteRenderer);
}

void SpriteScenarioTarget::OnEditorValidate() {
    ScenarioTarget::OnEditorValidate();
    // Only an empty field is filled, so a renderer chosen by hand on another object stays.
    if (!spriteRenderer) spriteRenderer = object().GetComponent<SpriteRenderer>();
    Require(spriteRenderer, "spriteRenderer");
}

void SpriteScenarioTarget::BringToBack() {
    spriteRenderer->sortingOrder -= kRaisedOrder;
}

void SpriteScenarioTarget::BringToTop() {
    // Order 2 becomes 402; raised twice it would be 802, and need lowering twice.
    spriteRenderer->sortingOrder += kRaisedOrder;
}

void MeshRendererScenarioTarget::Describe(Type<MeshRendererScenarioTarget>& type) {
    type.Base<ScenarioTarget>();
    type.Field("meshRenderer", &MeshRendererScenarioTarget::meshRenderer);
}

void MeshRendererScenarioTarget::OnEditorValidate() {
    ScenarioTarget::OnEditorValidate();
    if (!meshRenderer) meshRenderer = object().GetComponent<SortingGroup>();
    Require(meshRenderer, "meshRenderer");
}

void MeshRendererScenarioTarget::BringToBack() {
    meshRenderer->sortingOrder -= kRaisedOrder;
}

void MeshRendererScenarioTarget::BringToTop() {
    meshRenderer->sortingOrder += kRaisedOrder;
}

void SpriteLayerScenarioTarget::Describe(Type<SpriteLayerScenarioTarget>& type) {
    type.Base<ScenarioTarget>();
    type.Field("spriteLayerController", &SpriteLayerScenarioTarget::spriteLayerController);
}

void SpriteLayerScenarioTarget::OnEditorValidate() {
    ScenarioTarget::OnEditorValidate();
    if (!spriteLayerController) spriteLayerController = object().GetComponent<SpriteLayerController>();
    Require(spriteLayerController, "spriteLayerController");
}

void SpriteLayerScenarioTarget::Shift(int by) const {
    spriteLayerController->sortingOrder += by;
    // Build takes no arguments, so the new order has to be stored before it is called.
    spriteLayerController->Build();
}

}  // namespace VSK
