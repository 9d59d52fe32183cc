/*
 * Rasterises letters on demand and packs them onto shelves in part of a shared texture. Get rounds
 * a request to a key and looks it up; on a miss Add rasterises the letter, shrinks it, has
 * Allocate find a place and uploads the texels. When no column has room for another shelf, the
 * draw list is flushed and every glyph forgotten. A returned glyph therefore holds only until a
 * later Get has to make room.
 */
#include "engine/render/glyph_atlas.h"

#include <bit>
#include <utility>

#include "engine/render/draw_list.h"

namespace Engine {

namespace {

constexpr int kShelfStep = 8;
constexpr int kShelfWidth = 512;
constexpr float kWidestOutline = 255;

// Size 20 is rasterised at 80 and size 50 at 100; from 80 up a letter is rasterised at its own
// size.
int OversamplingFor(float size) {
    constexpr float kSmall = 32;
    constexpr float kMedium = 80;
    return size < kSmall ? 4 : size < kMedium ? 2 : 1;
}

// Plain division rounds towards zero, which would shift letters that start left of the pen. Here
// -5 by 4 becomes -8 / 4 = -2, not -1.
int FloorDivide(int value, int divisor) {
    return (value < 0 ? value - divisor + 1 : value) / divisor;
}

/// Averages blocks of pixels, and leaves a clear rim so that filtering never reaches a neighbour in the atlas.
Platform::Font::Glyph Shrink(const Platform::Font::Glyph& fine, int factor, int shift) {
    const Vec2i fineCorner(fine.bearing.x + shift, -fine.bearing.y);
    // One texel further out than the first covered one, which gives the clear rim at the left and
    // top.
    const Vec2i corner = Vec2i(FloorDivide(fineCorner.x, factor), FloorDivide(fineCorner.y, factor)) - 1;
    const Vec2i inset = fineCorner - corner * factor;
    // Rounds up to whole blocks and adds the rim on the far side. With factor 4, inset 6 and 10
    // fine pixels this is 19 / 4 + 1 = 5: columns 1 to 3 take coverage, 0 and 4 stay clear.
    const Vec2i size = (inset + fine.image.size + factor - 1) / factor + 1;

    std::vector<int> coverage(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < fine.image.size.y; ++y) {
        for (int x = 0; x < fine.image.size.x; ++x) {
            coverage[(y + inset.y) / factor * size.x + (x + inset.x) / factor] += fine.image.At(x, y).a;
        }
    }
    Platform::Font::Glyph shrunk{Platform::Image(size), {corner.x, -corner.y}};
    auto texel = shrunk.image.rgba.begin();
    // Blocks that are only partly covered are still divided by their full area, which softens the
    // edge. Equal channels are premultiplied white.
    for (const int sum : coverage) texel = std::fill_n(texel, 4, static_cast<std::uint8_t>(sum / (factor * factor)));
    return shrunk;
}

}  // namespace

GlyphAtlas::GlyphAtlas(Platform::Gpu& gpu, const Platform::Font& font, DrawList& list, const Texture& texture, int top)
    : gpu_(gpu), font_(font), list_(list), texture_(texture), top_(top) {}

void GlyphAtlas::Restart(int top) {
    list_.Flush();
    glyphs_.clear();
    shelves_.clear();
    top_ = top;
}

GlyphAtlas::Glyph GlyphAtlas::Get(char32_t letter, Style style, float shift) {
    // Where nothing is shown, a box of about the right size makes as much work for the draw list.
    if (!gpu_.draws()) return {{Vec2(0), {style.size / 2, style.size}}, {}};

    const int oversampling = OversamplingFor(style.size);
    const auto fine = static_cast<float>(oversampling);
    // Rounding lets requests that are nearly alike share an entry: size 20.3, outline 1.5 and
    // shift 0.6 become 81, 6 and 2 at oversampling 4.
    const Key key{letter, static_cast<std::uint16_t>(std::lround(std::clamp(style.size, 1.0f, kLargestSize) * fine)),
                  static_cast<std::uint8_t>(std::lround(std::clamp(style.outline * fine, 0.0f, kWidestOutline))),
                  static_cast<std::uint8_t>(oversampling), static_cast<std::uint8_t>(shift * fine)};
    // The fields fill 64 bits without padding, so keys are equal exactly when their ids are.
    const auto id = std::bit_cast<std::uint64_t>(key);
    if (const auto known = glyphs_.find(id); known != glyphs_.end()) return known->second;
    const Glyph glyph = Add(key);
    // Stored only after Add, which may clear the map to make room; the new glyph has to survive
    // that.
    glyphs_.emplace(id, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
    ++rasterised_;
    const Platform::Font::Glyph fine = font_.Rasterise(key.letter, key.size, key.outline);
    // The empty glyph is cached too, so a space is not rasterised at each use.
    if (fine.image.rgba.empty()) return {};

    const auto [image, bearing] = Shrink(fine, key.oversampling, key.shift);
    const Vec2i corner = Allocate(image.size);
    texture_.gpu->Update(corner, image.size, image.rgba);
    const Vec2i down(0, image.size.y);
    const Vec2i across(image.size.x, 0);
    // The bearing counts y up and the texture counts it down, so both rectangles run from the
    // letter's bottom left to its top right.
    return {{bearing - down, bearing + across},
            {Vec2(corner + down) / Vec2(texture_.size), Vec2(corner + across) / Vec2(texture_.size)}};
}

Vec2i GlyphAtlas::Allocate(Vec2i size) {
    // Rounded heights let letters of similar size share a shelf: 27 rows take a shelf of 32.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& each) { return each.height == height && each.used + size.x <= kShelfWidth; });
    if (shelf == shelves_.end()) {
        const Vec2i corner = MakeRoomForShelf(height);
        shelf = shelves_.insert(shelves_.end(), {corner, height});
    }
    return shelf->corner + Vec2i(std::exchange(shelf->used, shelf->used + size.x), 0);
}

/// Shelves fill one column after another.
Vec2i GlyphAtlas::MakeRoomForShelf(int height) {
    if (!shelves_.empty()) {
        const Vec2i below = shelves_.back().corner + Vec2i(0, shelves_.back().height);
        if (below.y + height <= texture_.size.y) return below;
        // The next column must fit in full. In a texture 2048 wide columns start at 0, 512, 1024
        // and 1536; after the last one the atlas starts afresh.
        if (below.x + 2 * kShelfWidth <= texture_.size.x) return {below.x + kShelfWidth, top_};
    }
    // Letters that wait in the draw list still need their texels.
    Restart(top_);
    return {0, top_};
}

}  // namespace Engine
