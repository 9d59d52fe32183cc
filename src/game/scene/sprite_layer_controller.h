#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Engine {
class SpriteRenderer;
}

namespace VSK {

/// Gives a stack of sprites one sorting order, and spreads them over a range of depth. Sprites that are hidden or gone
/// are left out.
class SpriteLayerController final : public Component {
public:
    static void Describe(Type<SpriteLayerController>& type);

    float start = 0;
    float end = 0;
    int sortingOrder = 0;  ///< Takes effect at the next Build.
    /// Fills `sprites` from this object's children, then from those of each of `parents`.
    bool _fetch = false;
    std::vector<Transform*> parents;
    std::vector<Handle<SpriteRenderer>> sprites;

    void Build() const;

    void OnHostFirstFrame() override { Build(); }
    void OnEditorValidate() override;
};

}  // namespace VSK
