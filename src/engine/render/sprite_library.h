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

private:
    std::vector<Texture> pages_;
    std::vector<Sprite> sprites_;  ///< Sorted by name.
};

}  // namespace Engine
