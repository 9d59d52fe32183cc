/*
 * Keeps a plant's picture in step with its level and activation. The view redraws on opening, on
 * rendering, on level-up and on activation, and each time works out the picture afresh from the
 * plant. The visual then switches stage objects and hands the fruits of the shown stage to the
 * wobble effect.
 */
#include "game/plant/plant_view.h"

#include "effects/tree_wobble.h"

void PlantLevelVisual::Describe(Engine::Type<PlantLevelVisual>& type) {
    type.Base<Component>();
    type.Field("levels", &PlantLevelVisual::levels);
    type.Field("curve", &PlantLevelVisual::curve);
    type.Field("treeWobble", &PlantLevelVisual::treeWobble, Engine::Required{});
}

void PlantLevelVisual::SetLevelVisual(int level) {
    const int stage = Engine::SaturatingCast<int>(curve.Evaluate(static_cast<float>(level)));
    // A stage outside the list selects nothing, so the loop below hides every stage. With three
    // levels, stage 3 is already outside.
    currentLevel = stage >= 0 && stage < std::ssize(levels) ? levels[stage] : nullptr;
    for (Engine::SceneObject* each : levels) each->SetActive(each == currentLevel);

    // The wobble holds pointers to the fruits of the previous stage, so the list is rebuilt before
    // it is told to update.
    treeWobble->fruits.clear();
    if (currentLevel) {
        for (Engine::SceneObject& fruit : currentLevel->children()) treeWobble->fruits.push_back(&fruit);
    }
    treeWobble->UpdateFruits();
}

void PlantLevelVisual::SetPlainPlant() {
    for (Engine::SceneObject* each : levels) each->SetActive(false);
    treeWobble->fruits.clear();
}

namespace VSK {

void PlantView::Describe(Type<PlantView>& type) {
    type.Base<BuildeeView>();
    type.Field("levelVisual", &PlantView::levelVisual);
}

void PlantView::OnViewOpen() {
    BuildeeView::OnViewOpen();
    const Plant& plant = static_cast<PlantViewable&>(viewable()).plant();
    // Both subscriptions last while the view is open. The direct update after them draws the
    // current state, which no event would announce.
    WhileOpen(plant.level().onLevelUp.Subscribe([this](int) { UpdateVisual(); }));
    WhileOpen(viewable().onActivated.Subscribe([this] { UpdateVisual(); }));
    UpdateVisual();
}

void PlantView::OnRender() {
    BuildeeView::OnRender();
    UpdateVisual();
}

void PlantView::UpdateVisual() const {
    if (!levelVisual) return;
    const Plant& plant = static_cast<PlantViewable&>(viewable()).plant();
    plant.activated() ? levelVisual->SetLevelVisual(plant.level().level) : levelVisual->SetPlainPlant();
}

}  // namespace VSK
