#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// Shows one of several variants of an object.
class SingleSelector final : public Engine::Component {
public:
    static void Describe(Engine::Type<SingleSelector>& type);

    bool _randomize = false;  ///< Draws `index` while content loads.
    int index = 0;            ///< Wraps round; a negative one shows nothing.
    std::vector<Engine::SceneObject*> items;

    void OnHostCreate() override { ShowChoice(); }
    void OnEditorValidate() override;

private:
    void ShowChoice() const;
};
