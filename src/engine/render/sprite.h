#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "platform/gpu.h"

namespace Engine {

struct DataNode;

/// Premultiplied pixels on the GPU. It must go before the stage's platform does.
class Texture {
public:
    static Texture From(const Platform::Image& image);

    std::unique_ptr<Platform::GpuTexture> gpu;
    Vec2i size{0};
    /// Where it is opaque white, so that flat colours can share its batch.
    std::optional<Vec2> whiteUv;
};

/// A drawing in the atlases, which content names by its path under art/ without ".svg". Its measures are pixels of art
/// from its bottom left corner. It lives as long as the stage.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;

    static const Sprite* Resolve(const DataNode& node);
    /// Null when there is none of that name.
    static const Sprite* Find(std::string_view name);

    /// In world units around the pivot.
    Rect Bounds() const { return {-pivot / kPixelsPerUnit, (size - pivot) / kPixelsPerUnit}; }
    bool HasBorder() const { return border != Vec4(0); }

    std::string name;
    Vec2 size{0};
    Vec2 pivot{0};
    Vec4 border{0};  ///< The nine-slice edges: left, bottom, right, top.

    const Texture* texture = nullptr;
    Rect trimmed;  ///< The part that is not transparent.
    Rect quad;     ///< The same, in world units around the pivot.
    Rect uv;       ///< Of the two corners of `trimmed`.
};

}  // namespace Engine
