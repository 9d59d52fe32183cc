#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// Where the items of the lists below it stand out of their rows. A part of an item that glides after its row, such as
/// a toast's plate or a card of the lab, is moved to `stage` while it is shown, so that it passes over the list's
/// layout rather than move with it.
class ItemStage final : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemStage>& type);

    Engine::Transform* stage = nullptr;

    /// The stage of the list that `item` stands in, or null where it stands in none.
    static Engine::Transform* Find(const Engine::SceneObject& item);
    /// The same, but throws, since the template is wrong, where there is none.
    static Engine::Transform& Of(const Engine::SceneObject& item);
};

}  // namespace Corvane
