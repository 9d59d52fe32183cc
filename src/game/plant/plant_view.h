#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "game/buildee/buildee_view.h"
#include "game/plant/plant.h"

class TreeWobble;

/// Shows the growth stage that goes with a level. The children of a stage's object are its fruits.
class PlantLevelVisual final : public Engine::Component {
public:
    static void Describe(Engine::Type<PlantLevelVisual>& type);

    std::vector<Engine::SceneObject*> levels;
    Engine::SceneObject* currentLevel = nullptr;
    Engine::Curve curve;  ///< From level to stage.
    TreeWobble* treeWobble = nullptr;

    void SetLevelVisual(int level);
    /// No stage at all.
    void SetPlainPlant();
};

namespace VSK {

class PlantView : public BuildeeView {
public:
    static void Describe(Type<PlantView>& type);

    PlantLevelVisual* levelVisual = nullptr;

protected:
    void OnViewOpen() override;
    void OnRender() override;

private:
    void UpdateVisual() const;
};

template <class T>
using PlantViewOf = ViewOf<T, PlantView>;

}  // namespace VSK
