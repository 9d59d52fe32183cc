/*
 * Gathers a list of sprites in the editor, and gives the shown ones a common sorting order and
 * evenly stepped depths when Build runs, as it does on the first frame. Their order in the list is
 * their order in depth.
 */
#include "game/scene/sprite_layer_controller.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace VSK {

void SpriteLayerController::Describe(Type<SpriteLayerController>& type) {
    type.Base<Component>();
    type.Field("start", &SpriteLayerController::start);
    type.Field("end", &SpriteLayerController::end);
    type.Field("sortingOrder", &SpriteLayerController::sortingOrder);
    type.Field("_fetch", &SpriteLayerController::_fetch);
    type.Field("parents", &SpriteLayerController::parents);
    type.Field("sprites", &SpriteLayerController::sprites);
}

void SpriteLayerController::OnEditorValidate() {
    // The flag is cleared as it is read, so one tick fetches once and later validations leave the
    // list alone.
    if (!std::exchange(_fetch, false)) return;
    sprites.clear();
    const auto takeChildren = [this](const SceneObject& parent) {
        for (const SceneObject& child : parent.children()) {
            if (auto* sprite = child.GetComponent<SpriteRenderer>()) sprites.push_back(sprite);
        }
    };
    takeChildren(object());
    for (const Transform* parent : parents) takeChildren(parent->object());
}

void SpriteLayerController::Build() const {
    const auto shown = [](const Handle<SpriteRenderer>& sprite) { return sprite && sprite->object().activeSelf(); };
    const auto count = static_cast<float>(std::ranges::count_if(sprites, shown));
    float place = 0;
    for (const Handle<SpriteRenderer>& sprite : sprites) {
        if (!shown(sprite)) continue;
        sprite->sortingOrder = sortingOrder;
        Transform& layer = sprite->transform();
        // The divisor counts only shown sprites, so hidden ones leave no gap. With four shown from
        // 0 to 1, the depths are 0, 0.25, 0.5 and 0.75, one step short of `end`.
        layer.SetLocalPosition({Vec2(layer.localPosition()), Lerp(start, end, place++ / count)});
    }
}

}  // namespace VSK
