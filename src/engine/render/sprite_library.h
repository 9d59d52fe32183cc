#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

/// The baked sprites, and their pages on the GPU.
class SpriteLibrary {
public:
    SpriteLibrary(Platform::Gpu& gpu, const std::filesystem::path& bakedFolder);

    const Sprite* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// The first page, which is the interface's, is left empty from this row down for the glyph atlas. A label and the
    /// panel behind it are then drawn in one batch.
    const Texture& letterPage() const { return pages_.front(); }
    int letterRoomTop() const { return letterRoomTop_; }

private:
    std::vector<Texture> pages_;
    std::vector<Sprite> sprites_;  ///< Sorted by name.
    int letterRoomTop_ = 0;
};

}  // namespace Engine
