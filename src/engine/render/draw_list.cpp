/*
 * Turns sprites, quads, polygons and grids into one vertex and one index buffer, and submits them
 * whenever the texture changes. A frame starts with Begin, goes on with the Add calls in
 * back-to-front order and ends with Flush, without which the last batch would not be drawn.
 * Clipping is done here on the geometry, so a new clip rectangle does not break a batch.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace Engine {

namespace {

constexpr std::size_t kIndicesPerQuad = 6;

// Splits the quad along the diagonal from a to c, so the corners must be given in order around it.
// The result points behind the last index written, which lets AddGrid write quad after quad.
int* WriteQuad(int* indices, int a, int b, int c, int d) {
    for (const int index : {a, b, c, a, c, d}) *indices++ = index;
    return indices;
}

}  // namespace

glm::u8vec4 DrawList::Premultiplied(const Color& color) {
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every quad.
    const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void DrawList::Begin(const Affine& worldToPixels, const Rect& visiblePixels) {
    worldToPixels_ = worldToPixels;
    screen_ = visiblePixels;
    // Has to follow the two assignments above, since SetClip derives visible_ from them.
    SetClip(std::nullopt);
    texture_ = nullptr;
    vertexCount_ = indexCount_ = 0;
    drawCalls_ = triangles_ = 0;
}

void DrawList::Flush() {
    if (indexCount_ == 0) return;
    gpu_.Draw(texture_ ? texture_->gpu.get() : nullptr, std::span(vertices_).first(vertexCount_),
              std::span(indices_).first(indexCount_));
    ++drawCalls_;
    triangles_ += static_cast<int>(indexCount_ / 3);
    // The texture stays current, so more quads of it can follow without another change.
    vertexCount_ = indexCount_ = 0;
}

void DrawList::SetClip(const std::optional<Rect>& worldRect) {
    clipping_ = worldRect.has_value();
    // A rotated clip rectangle becomes the upright one around it in pixels. Vertices already
    // collected were cut on entry and keep their shape.
    visible_ = worldRect ? screen_.Intersection(worldToPixels_.Bounds(*worldRect)) : screen_;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& localToWorld, const Color& color) {
    AddQuad(sprite.texture, ToPixels(localToWorld), sprite.quad, sprite.uv, color);
}

void DrawList::AddFlatQuad(const Affine& toPixels, const Rect& rect, const Color& color) {
    AddPolygon(nullptr, toPixels, Polygon(rect, {}), color);
}

void DrawList::AddQuad(const Texture* texture, const Affine& toPixels, const Rect& rect, const Rect& uv,
                       const Color& color) {
    const Rect bounds = toPixels.Bounds(rect);
    if (color.a <= 0 || !IsVisible(bounds)) return;
    // Only a clip rectangle calls for cutting. A quad that merely sticks out of the screen goes in
    // whole, which is cheaper than a polygon.
    if (clipping_ && visible_.Intersection(bounds) != bounds) {
        return AddPolygon(texture, toPixels, Polygon(rect, uv), color);
    }

    Use(texture);
    const glm::u8vec4 tint = Premultiplied(color);
    const std::array<Platform::Vertex, 4> corners = {{
        {toPixels.Apply(rect.min), tint, uv.min},
        {toPixels.Apply({rect.max.x, rect.min.y}), tint, {uv.max.x, uv.min.y}},
        {toPixels.Apply(rect.max), tint, uv.max},
        {toPixels.Apply({rect.min.x, rect.max.y}), tint, {uv.min.x, uv.max.y}},
    }};
    const auto [vertices, indices, first] = Append(corners.size(), kIndicesPerQuad);
    std::ranges::copy(corners, vertices);
    WriteQuad(indices, first, first + 1, first + 2, first + 3);
}

void DrawList::AddPolygon(const Texture* texture, const Affine& toPixels, Polygon polygon, const Color& color) {
    if (color.a <= 0) return;
    polygon.Transform(toPixels);
    // Cutting can leave nothing, or add corners where an edge crosses the border.
    polygon.Cut(visible_);
    const auto corners = polygon.corners();
    if (corners.size() < 3) return;

    // The texture is settled before Append, because a change flushes and sets the counts back to
    // 0, which would make the indices handed out earlier wrong.
    if (texture) Use(texture);
    const Vec2 white = texture ? Vec2(0) : UseWhite();
    const glm::u8vec4 tint = Premultiplied(color);
    auto [vertices, indices, first] = Append(corners.size(), 3 * (corners.size() - 2));
    for (const Polygon::Corner& corner : corners) *vertices++ = {corner.position, tint, texture ? corner.uv : white};
    // A fan around corner 0, which suits convex outlines. Five corners give the triangles 0 1 2, 0
    // 2 3 and 0 3 4, hence 3 * (5 - 2) = 9 indices.
    for (int i = 2; i < std::ssize(corners); ++i) {
        for (const int index : {0, i - 1, i}) *indices++ = first + index;
    }
}

// The vertices are taken as they are, in pixels and with premultiplied colours, and are neither
// culled nor cut to the clip rectangle. Columns must not be 0. Six vertices in 3 columns make 2
// rows, so 2 quads and 12 indices.
void DrawList::AddGrid(std::span<const Platform::Vertex> grid, int columns) {
    const int rows = static_cast<int>(grid.size()) / columns;
    if (rows < 2) return;
    const Vec2 white = UseWhite();
    auto [vertices, indices, first] = Append(grid.size(), kIndicesPerQuad * (rows - 1) * (columns - 1));
    for (const Platform::Vertex& vertex : grid) *vertices++ = {vertex.position, vertex.color, white};
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = first + row * columns + column;
            indices = WriteQuad(indices, corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void DrawList::Use(const Texture* texture) {
    if (texture == texture_) return;
    // What is pending belongs to the old texture and must go out before the new one is noted.
    Flush();
    texture_ = texture;
}

Vec2 DrawList::UseWhite() {
    // Flat shapes between sprites of one such texture thus stay in the same batch.
    if (texture_ && texture_->whiteUv) return *texture_->whiteUv;
    Use(nullptr);
    return Vec2(0);
}

// Makes room at the end of the batch, growing a full buffer to twice what is needed: 4 vertices in
// an empty one make it 8 long. The pointers hold only until the next Append, which may move the
// buffers. The first vertex counts from the start of the batch, as the indices do.
DrawList::Room DrawList::Append(std::size_t vertexCount, std::size_t indexCount) {
    if (vertexCount_ + vertexCount > vertices_.size()) vertices_.resize(2 * (vertexCount_ + vertexCount));
    if (indexCount_ + indexCount > indices_.size()) indices_.resize(2 * (indexCount_ + indexCount));
    const Room room{&vertices_[vertexCount_], &indices_[indexCount_], static_cast<int>(vertexCount_)};
    vertexCount_ += vertexCount;
    indexCount_ += indexCount;
    return room;
}

}  // namespace Engine
