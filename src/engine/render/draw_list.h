#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Collects a frame's triangles, back to front, and hands them to the GPU in one batch per run of the same texture.
/// What is out of view is dropped. "Pixels" are the window's, from its top left corner.
class DrawList {
public:
    explicit DrawList(Platform::Gpu& gpu) : gpu_(gpu) {}

    static glm::u8vec4 Premultiplied(const Color& color);

    void Begin(const Affine& worldToPixels, const Rect& visiblePixels);
    /// Draws what has been collected so far.
    void Flush();

    Affine ToPixels(const Affine& localToWorld) const { return worldToPixels_ * localToWorld; }
    bool IsVisible(const Rect& pixels) const { return pixels.Overlaps(visible_); }
    /// Cuts the quads and polygons that follow to a rectangle of the world.
    void SetClip(const std::optional<Rect>& worldRect);

    /// At its size in world units, around its pivot.
    void AddSprite(const Sprite& sprite, const Affine& localToWorld, const Color& color);
    void AddFlatQuad(const Affine& toPixels, const Rect& rect, const Color& color);
    void AddQuad(const Texture* texture, const Affine& toPixels, const Rect& rect, const Rect& uv, const Color& color);
    /// Without a texture it is flat.
    void AddPolygon(const Texture* texture, const Affine& toPixels, Polygon polygon, const Color& color);
    /// Rows of untextured vertices, each joined to the next.
    void AddGrid(std::span<const Platform::Vertex> grid, int columns);

    /// Since Begin.
    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }

private:
    struct Room {
        Platform::Vertex* vertices;
        int* indices;
        int firstVertex;
    };

    void Use(const Texture* texture);
    /// Stays with the current texture if it has a white spot, and answers where.
    Vec2 UseWhite();
    Room Append(std::size_t vertexCount, std::size_t indexCount);

    Platform::Gpu& gpu_;
    Affine worldToPixels_;
    Rect screen_;
    Rect visible_;
    bool clipping_ = false;
    const Texture* texture_ = nullptr;
    // The buffers only grow, and the counts say how much of them is in use.
    std::vector<Platform::Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace Engine
