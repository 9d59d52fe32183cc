#include "platform/font.h"

#include <algorithm>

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
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

float InEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

}  // namespace

struct Font::Native {
    explicit Native(const std::filesystem::path& file) : measuring(Open(file)), drawing(Open(file)) {}

    Library library;
    Face measuring;
    Face drawing;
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
    return InEms(TTF_GetFontKerningSizeGlyphs32(native_->measuring.get(), left, right));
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
    TTF_SetFontSize(face, pixelSize);
    TTF_SetFontOutline(face, outline);
    const SdlSurface line(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
    if (!line) return {};

    glm::ivec2 low(line->w, line->h);
    glm::ivec2 high(0);
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (AlphaAt(*line, x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    if (high.x == 0) return {};

    Glyph glyph{Image(high - low)};
    auto texel = glyph.image.rgba.begin();
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) texel = std::fill_n(texel, 4, AlphaAt(*line, x, y));
    }

    // The line is drawn with its pen moved in by the outline, and by whatever reaches left of it or above the ascent.
    int left = 0;
    int top = 0;
    TTF_SetFontOutline(face, 0);
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    const glm::ivec2 pen = glm::ivec2(std::max(0, -left), std::max(top, TTF_FontAscent(face))) + outline;
    glyph.bearing = {low.x - pen.x, pen.y - low.y};
    return glyph;
}

}  // namespace Platform
