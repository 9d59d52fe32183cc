#pragma once

#include <string_view>

#include "baker/sources.h"
#include "engine/content/atlas_file.h"

namespace Baker {

/// What the root element of an SVG file says of its sprite, in the terms of `Engine::AtlasSprite`.
struct Drawing {
    /// Throws when an attribute is missing or makes no sense.
    explicit Drawing(std::string_view svg);

    Engine::Vec2 size{0};
    Engine::Vec2 pivot{0};
    Engine::Vec4 border{0};
    Engine::Vec2i texels{0};  ///< The size to bake it at.
};

/// Draws the whole of an SVG file, multiplied by alpha.
Engine::AtlasImage Rasterize(const Source& source);

}  // namespace Baker
