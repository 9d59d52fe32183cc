#include "engine/engine.h"

#include "engine/scene/stage.h"

namespace Engine {

void RegisterTypes() {
    Register<SceneObject, Transform, RectTransform>();
}

void AddSystems(Stage& /*stage*/) {}

}  // namespace Engine
