#pragma once

#include <span>
#include <vector>

#include "engine/content/atlas_file.h"

namespace Baker {

/// Leaves room on a page for the padding and the white block.
inline constexpr int kMaxSpriteSide = Engine::AtlasImage::kMaxSide - 32;

/// A part of an image, to be given a place on a page.
struct Cutout {
    Engine::AtlasImage image;
    Engine::Vec2i from{0};
    Engine::Vec2i size{0};
};

/// The pages of one atlas, and where on them each cut-out lies.
struct Packing {
    struct Page {
        Engine::AtlasImage image;
        Engine::Vec2i white{0};
    };
    struct Place {
        int page = 0;
        Engine::Vec2i position{0};
    };

    std::vector<Page> pages;
    std::vector<Place> places;
};

/// Cuts the transparent margins away.
Cutout Trim(Engine::AtlasImage image);

/// Always gives at least one page.
Packing Pack(std::span<const Cutout> cutouts);

/// A page and its mipmaps, each the average of blocks of two by two texels of the one before, as many as the padding
/// keeps the sprites apart for. They are baked so that the game need not make them while it starts.
std::vector<Engine::AtlasImage> MipLevels(Engine::AtlasImage page);

}  // namespace Baker
