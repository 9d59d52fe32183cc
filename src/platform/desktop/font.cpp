/*
 * Measures and draws letters with SDL_ttf. Metrics come from a face fixed at a large size and are
 * given as shares of the em, so they hold for any pixel size. Pictures come from a second face
 * that Rasterise resizes for each letter; it trims the drawn letter to its ink, works out where
 * that sits relative to the pen, and thickens it when an outline is wanted. Kerning is measured
 * from set text and remembered for each pair.
 */
#include "platform/font.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/desktop/sdl.h"
#include "platform/error.h"

namespace Platform {

namespace {

/// Large enough for whole pixels to measure as finely as the font was drawn.
constexpr int kMeasuringSize = 1000;

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face Open(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!face) throw Error(fmt::format("Cannot read the font {}: {}", file.string(), TTF_GetError()));
    // Without hinting the outlines are not fitted to the pixel grid, which would distort the
    // measures.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// An advance of 620 pixels at the measuring size of 1000 becomes 0.62.
float InEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // Rows are stepped by the pitch in bytes, since a surface may pad them, while `x` counts whole
    // 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

/// From the pen's start to the right end of a text, as the shaper sets it.
int RightEnd(TTF_Font* face, std::initializer_list<char32_t> letters) {
    std::vector<Uint16> text(letters.begin(), letters.end());
    // SDL_ttf finds the end of the text by this zero.
    text.push_back(0);
    int width = 0;
    int left = 0;
    TTF_SizeUNICODE(face, text.data(), &width, nullptr);
    TTF_GlyphMetrics32(face, text.front(), &left, nullptr, nullptr, nullptr, nullptr);
    // The width also counts what the first letter has left of the pen, which a negative `left`
    // takes off again: 700 wide with a left of -20 ends at 680.
    return width + std::min(0, left);
}

bool IsInterior(const Image& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.size.x - 1 || y == shape.size.y - 1) return false;
    // The four alphas combined by AND give 255 only if each of them is 255. Pixels on the border
    // lack a neighbour and have already been ruled out.
    return (shape.At(x - 1, y).a & shape.At(x + 1, y).a & shape.At(x, y - 1).a & shape.At(x, y + 1).a) == 255;
}

/// Inks a disc whose rim is `alpha` strong at `radius` pixels, and fades out within one more.
void Stamp(Image& image, glm::ivec2 centre, int radius, int alpha) {
    for (int y = -radius; y <= radius; ++y) {
        std::uint8_t* texel = &image.rgba[std::size_t{4} * ((centre.y + y) * image.size.x + centre.x - radius)];
        for (int x = -radius; x <= radius; ++x, texel += 4) {
            if (*texel == 255) continue;
            // At radius 2 and alpha 255, a texel 2 across and 1 down lies about 2.24 from the
            // centre and gets 255 - 60 = 195. Nearer ones go past 255 and are capped.
            const int ink = alpha + static_cast<int>(255 * (radius - std::sqrt(x * x + y * y)));
            // Overlapping discs keep the stronger ink and are not added up, so the order of
            // stamping does not matter.
            if (ink > *texel) std::fill_n(texel, 4, std::min(ink, 255));
        }
    }
}

/// The library's own outline is a hollow stroke, which would let the background through behind the letter.
Font::Glyph Fatten(const Font::Glyph& glyph, int outline) {
    const Image& shape = glyph.image;
    // The picture grows by the outline on all four sides, which leaves room for the discs. An
    // outline of 2 turns 10x12 into 14x16 and a bearing of (1, 12) into (-1, 14).
    Font::Glyph fat{Image(shape.size + 2 * outline), glyph.bearing + glm::ivec2(-outline, outline)};
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            const int alpha = shape.At(x, y).a;
            // Pixels at the edge carry the outline. One inside only has to fill its own place, so
            // a small disc does and saves much work.
            if (alpha > 0) Stamp(fat.image, glm::ivec2(x, y) + outline, IsInterior(shape, x, y) ? 1 : outline, alpha);
        }
    }
    return fat;
}

// SDL_ttf counts its starts and stops, so each font can hold its own. Copying is barred to keep
// the two in balance.
struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

}  // namespace

struct Font::Native {
    explicit Native(const std::filesystem::path& file) : measuring(Open(file)), drawing(Open(file)) {}

    // Declared before the faces, so that the library is started before they open and stopped only
    // after they have closed.
    Library library;
    Face measuring;
    Face drawing;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

Font::Font(const std::filesystem::path& file) : native_(std::make_unique<Native>(file)) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t letter) const {
    return TTF_GlyphIsProvided32(native_->measuring.get(), letter) != 0;
}

float Font::Advance(char32_t letter) const {
    int advance = 0;
    TTF_GlyphMetrics32(native_->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return InEms(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    // The library's kerning query reads only a table that modern fonts lack, so the pair is set and measured.
    constexpr char32_t kLastMeasurable = 0xffff;
    constexpr char32_t kNoLigature = 0x200c;
    if (std::max(left, right) > kLastMeasurable || !HasGlyph(left) || !HasGlyph(right)) return 0;
    // One lookup either finds the pair or makes room for it, so each pair is measured once.
    const auto [entry, added] = native_->kerning.try_emplace({left, right});
    if (added) {
        TTF_Font* face = native_->measuring.get();
        // Taking the right letter's own end from the pair's leaves the left advance plus the
        // kerning. Ends of 1240 and 650 leave 0.59, and with an advance of 0.65 the kerning is
        // -0.06.
        entry->second = InEms(RightEnd(face, {left, kNoLigature, right}) - RightEnd(face, {right})) - Advance(left);
    }
    return entry->second;
}

float Font::ascent() const {
    return InEms(TTF_FontAscent(native_->measuring.get()));
}

float Font::capHeight() const {
    int top = 0;
    TTF_GlyphMetrics32(native_->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return InEms(top);
}

float Font::lineHeight() const {
    return InEms(TTF_FontLineSkip(native_->measuring.get()));
}

Font::Glyph Font::Rasterise(char32_t letter, int pixelSize, int outline) const {
    TTF_Font* face = native_->drawing.get();
    // The face is shared by all calls, so the size is set each time, before the letter is drawn
    // and its metrics are read.
    TTF_SetFontSize(face, pixelSize);
    const SdlSurface line(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
    if (!line) return {};

    // The box starts inside out, so the first inked pixel sets both corners. `high` lies one past
    // the ink.
    glm::ivec2 low(line->w, line->h);
    glm::ivec2 high(0);
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (AlphaAt(*line, x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    // A letter without ink, such as a space, gives an empty glyph.
    if (high.x == 0) return {};

    Glyph glyph{Image(high - low)};
    auto texel = glyph.image.rgba.begin();
    for (int y = low.y; y < high.y; ++y) {
        // All four channels take the alpha, which makes white with its colour already multiplied
        // by its alpha.
        for (int x = low.x; x < high.x; ++x) texel = std::fill_n(texel, 4, AlphaAt(*line, x, y));
    }

    // The line is drawn with its pen moved in by whatever reaches left of it or above the ascent.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    const glm::ivec2 pen(std::max(0, -left), std::max(top, TTF_FontAscent(face)));
    // With a left of -2, an ascent of 40 and ink from (0, 12), the pen is at (2, 40) and the
    // bearing is (-2, 28): 2 left of the pen and 28 above the baseline.
    glyph.bearing = {low.x - pen.x, pen.y - low.y};
    return outline > 0 ? Fatten(glyph, outline) : glyph;
}

}  // namespace Platform
