#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/font.h"

namespace Engine {

class DrawList;

/// Letters drawn at the sizes they have on screen, in a part of a texture that starts afresh when it is full.
class GlyphAtlas {
public:
    /// Larger text is stretched from this size.
    static constexpr float kLargestSize = 320;

    /// In pixels.
    struct Style {
        float size = 0;
        float outline = 0;
    };

    struct Glyph {
        Rect quad;  ///< In pixels from the pen on the baseline, y up; without area for a space.
        Rect uv;
    };

    /// It takes the rows of `texture` from `top` down.
    GlyphAtlas(Platform::Gpu& gpu, const Platform::Font& font, DrawList& list, const Texture& texture, int top);

    const Texture& texture() const { return texture_; }
    /// How many glyphs have been drawn into it so far.
    int rasterised() const { return rasterised_; }

    /// Forgets every glyph, for a texture that was made anew with its room from `top` down.
    void Restart(int top);

    /// The glyph for a pen `shift` (0 to 1) of a pixel to the right. Add it to the draw list before asking for another.
    Glyph Get(char32_t letter, Style style, float shift);

private:
    /// Small letters are drawn `oversampling` times too large and shrunk, so that their size, outline and place need
    /// not be whole pixels. The measures count those finer pixels.
    struct Key {
        char32_t letter;
        std::uint16_t size;
        std::uint8_t outline;
        std::uint8_t oversampling : 4;
        std::uint8_t shift : 4;
    };

    struct Shelf {
        Vec2i corner;
        int height;
        int used = 0;
    };

    Glyph Add(const Key& key);
    Vec2i Allocate(Vec2i size);
    Vec2i MakeRoomForShelf(int height);

    Platform::Gpu& gpu_;
    const Platform::Font& font_;
    DrawList& list_;
    const Texture& texture_;
    int top_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    int rasterised_ = 0;
};

}  // namespace Engine
