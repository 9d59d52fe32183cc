#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Engine {
class Camera;
}

namespace VSK::DebugOverlay {

/// Takes a picture of each of its items alone. It is run by the snapshot tool, and has no part in the game.
class TreeScreenTaker final : public Component {
public:
    static void Describe(Type<TreeScreenTaker>& type);

    Camera* cam = nullptr;
    Vec2i size{512};  ///< In pixels; the screen must be at least as large.
    std::string assetsPath;
    std::vector<SceneObject*> items;

    /// Writes "00_<name>.png" and so on into `assetsPath` below the folder, and answers the files.
    std::vector<std::filesystem::path> Run(const std::filesystem::path& dataFolder) const;

    void OnEditorValidate() override;

private:
    void TakeSnapshot(const std::filesystem::path& file) const;
    void ScaleAll(float scale) const;
};

}  // namespace VSK::DebugOverlay
