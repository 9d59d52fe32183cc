#pragma once

#include <string>

#include "engine/core/type.h"

/// Names a scene without loading it.
struct SceneField {
    static void Describe(Engine::Type<SceneField>& type) {
        type.Field("name", &SceneField::name);
        type.Field("path", &SceneField::path);
    }

    std::string name;
    std::string path;  ///< As content names it, such as "templates/scenes/main".
};
