/*
 * Finds the stage for a list item by looking upward from it for an ItemStage; where that gives no
 * stage, Find answers null and Of throws.
 */
#include "corvane/list/item_stage.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace Corvane {

void ItemStage::Describe(Engine::Type<ItemStage>& type) {
    type.Base<Component>();
    type.Field("stage", &ItemStage::stage, Engine::Required{});
}

Engine::Transform* ItemStage::Find(const Engine::SceneObject& item) {
    // Starts at the parent, so an ItemStage on the item itself does not count.
    const auto* holder = item.parent() ? item.parent()->GetComponentInParent<ItemStage>() : nullptr;
    return holder ? holder->stage : nullptr;
}

Engine::Transform& ItemStage::Of(const Engine::SceneObject& item) {
    Engine::Transform* stage = Find(item);
    if (!stage) throw std::logic_error("this item stands in no list with an ItemStage above it");
    return *stage;
}

}  // namespace Corvane
