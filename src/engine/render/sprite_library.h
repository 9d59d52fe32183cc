#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/atlas_file.h"
#include "engine/render/sprite.h"

namespace Engine {

/// The baked sprites, and their pages on the GPU.
class SpriteLibrary {
public:
    static constexpr int kMostHalvings = 2;

    /// The pages go to the GPU with their full size halved `halvings` times, for a screen that never shows their
    /// finest texels.
    SpriteLibrary(Platform::Gpu& gpu, const std::filesystem::path& bakedFolder, int halvings = 0);

    int halvings() const { return halvings_; }
    /// Loads the pages again at another size. The sprites stay where they are, with new coordinates; the texels of
    /// the room for letters are lost.
    void SetHalvings(int halvings);

    const Sprite* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// The first page, which is the interface's, is left empty from this row down for the glyph atlas. A label and the
    /// panel behind it are then drawn in one batch.
    const Texture& letterPage() const { return pages_.front(); }
    int letterRoomTop() const { return letterRoomTop_; }

private:
    void Load(int halvings);

    Platform::Gpu& gpu_;
    std::filesystem::path folder_;
    AtlasIndex index_;
    int halvings_ = 0;
    std::vector<Texture> pages_;
    std::vector<Sprite> sprites_;  ///< Sorted by name.
    int letterRoomTop_ = 0;
};

}  // namespace Engine
