/*
 * Draws a sprite by cutting its source and its frame into matching grids of three by three cells.
 * Draw pairs the cells and leaves out what has no ink, then DrawPiece cuts each piece to the
 * filled part and adds it to the draw list. A raw image skips all this and adds a single polygon.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

/// The lines that cut a rectangle into nine.
using Slices = std::array<Vec2, 4>;

// The border holds left, bottom, right and top. A 100 by 100 rectangle with border (10, 20, 10,
// 20) gives the points (0, 0), (10, 20), (90, 80) and (100, 100), each standing for one vertical
// and one horizontal line.
Slices Slice(const Rect& rect, Vec4 border) {
    return {rect.min, rect.min + Vec2(border.x, border.y), rect.max - Vec2(border.z, border.w), rect.max};
}

Rect Cell(const Slices& slices, int column, int row) {
    return {{slices[column].x, slices[row].y}, {slices[column + 1].x, slices[row + 1].y}};
}

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

/// Where `part` of the rectangle `from` lies in `to`.
Rect Map(const Rect& part, const Rect& from, const Rect& to) {
    // `from` must have an area, as this divides by its size. Each corner is measured from the
    // corner of its own side, so a part that touches an edge lands exactly on it and neighbouring
    // cells meet.
    const Vec2 scale = to.Size() / from.Size();
    return {to.min + (part.min - from.min) * scale, to.max + (part.max - from.max) * scale};
}

/// Both axes shrink alike, so that round corners stay round.
Vec4 FitBorder(Vec4 border, Vec2 size) {
    // Borders of 30 and 30 across a width of 40 crowd it 1.5 times, so all four are divided by 1.5
    // and these two become 20. The 1 below keeps borders from growing where there is room.
    const Vec2 crowding = Vec2(border.x + border.z, border.y + border.w) / size;
    return border / std::max({1.0f, crowding.x, crowding.y});
}

}  // namespace

void Image::Describe(Type<Image>& description) {
    description.Base<Graphic>();
    description.Field("sprite", &Image::sprite);
    description.Field("type", &Image::type);
    description.Field("preserveAspect", &Image::preserveAspect);
    description.Field("fillMethod", &Image::fillMethod);
    description.Field("fillAmount", &Image::fillAmount);
}

Rect Image::Frame() const {
    const Rect whole = area();
    if (!sprite || !preserveAspect) return whole;
    // A 100 by 50 sprite in a 200 by 200 area has fit (2, 4); the smaller factor gives 200 by 100,
    // centred.
    const Vec2 fit = whole.Size() / sprite->size;
    const Vec2 half = sprite->size * std::min(fit.x, fit.y) * 0.5f;
    return {whole.Center() - half, whole.Center() + half};
}

void Image::Draw(DrawList& list, float opacity) const {
    const Rect frame = Frame();
    const Color tint = color.WithAlpha(color.a * opacity);
    const Affine toPixels = list.ToPixels(transform().localToWorld());
    if (tint.a <= 0 || !HasArea(frame) || !list.IsVisible(toPixels.Bounds(frame))) return;
    if (!sprite) return DrawPiece(list, toPixels, frame, {}, tint);

    // With a zero border the outer lines coincide, so the eight outer cells have no area and only
    // the middle one is drawn.
    const Vec4 border = type == Kind::Simple || preserveAspect ? Vec4(0) : sprite->border;
    const Slices source = Slice({Vec2(0), sprite->size}, border);
    const Slices target = Slice(frame, FitBorder(border, frame.Size()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Cell(source, column, row);
            // The texture holds only the trimmed part of the sprite, so the empty margin is left
            // out here. Since the overlap has an area, so do the cell and the trimmed rectangle,
            // as Map needs.
            const Rect inked = cell.Intersection(sprite->trimmed);
            if (!HasArea(inked)) continue;
            DrawPiece(list, toPixels, Map(inked, cell, Cell(target, column, row)),
                      Map(inked, sprite->trimmed, sprite->uv), tint);
        }
    }
}

void Image::DrawPiece(DrawList& list, const Affine& toPixels, const Rect& piece, const Rect& uv,
                      const Color& tint) const {
    const Texture* texture = sprite ? sprite->texture : nullptr;
    if (type != Kind::Filled || fillAmount >= 1) {
        return texture ? list.AddQuad(texture, toPixels, piece, uv, tint) : list.AddFlatQuad(toPixels, piece, tint);
    }
    // Written this way round, the test also stops a NaN amount.
    if (!(fillAmount > 0)) return;

    // Cuts are placed by the whole frame, not by the piece, so that the nine cells fill as one
    // picture.
    const Rect frame = Frame();
    Polygon shown(piece, uv);
    if (fillMethod != FillMethod::Radial) {
        // A cut keeps the side its normal points to. In a frame from 0 to 200, an amount of 0.25
        // keeps what lies left of 50, and a cell that starts at 60 vanishes.
        shown.Cut(Lerp(frame.min, frame.max, fillAmount),
                  fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
        return list.AddPolygon(texture, toPixels, shown, tint);
    }

    // More than half a turn is not convex, so the right half is then drawn by itself.
    const bool pastHalf = fillAmount > 0.5f;
    if (pastHalf) {
        Polygon rightHalf = shown;
        rightHalf.Cut(frame.Center(), {1, 0});
        list.AddPolygon(texture, toPixels, rightHalf, tint);
    }
    const float angle = 2 * kPi * fillAmount;
    // At 0.25 this keeps the right half and the next cut, with normal (0, 1), its upper part: the
    // first quarter clockwise from the top. At 0.75 it keeps the left half, of which normal (0,
    // -1) leaves the lower part, beside the right half already drawn.
    shown.Cut(frame.Center(), {pastHalf ? -1 : 1, 0});
    shown.Cut(frame.Center(), {-std::cos(angle), std::sin(angle)});
    list.AddPolygon(texture, toPixels, shown, tint);
}

void RawImage::Draw(DrawList& list, float opacity) const {
    // The vertical texture coordinate runs from 1 at the bottom to 0 at the top.
    const Rect wholeTexture{{0, 1}, {1, 0}};
    list.AddPolygon(texture, list.ToPixels(transform().localToWorld()), Polygon(area(), wholeTexture),
                    color.WithAlpha(color.a * opacity));
}

}  // namespace Engine
