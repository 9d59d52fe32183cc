#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite stretched over its rectangle, or a flat colour when it has none.
class Image final : public Graphic {
public:
    enum class Kind {
        Simple,
        Sliced,  ///< The sprite's borders, if it has any, keep their size; they shrink only where they do not fit.
        Filled,  ///< As Sliced, but only `fillAmount` of it shows.
    };

    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& description);

    const Sprite* sprite = nullptr;
    Kind type = Kind::Sliced;
    /// Shows the sprite unstretched, as large as fits, in the middle.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    void Draw(DrawList& list, float opacity) const override;

private:
    Rect Frame() const;
    void DrawPiece(DrawList& list, const Affine& toPixels, const Rect& piece, const Rect& uv, const Color& tint) const;
};

/// A whole texture stretched over its rectangle, or a flat colour when it has none.
class RawImage final : public Graphic {
public:
    const Texture* texture = nullptr;  ///< Set by code, which keeps it alive.

    void Draw(DrawList& list, float opacity) const override;
};

}  // namespace Engine
