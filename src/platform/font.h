#pragma once

#include <filesystem>
#include <memory>

#include "platform/image.h"

namespace Platform {

/// A typeface. Its measures are unhinted fractions of the font size, so text lays out the same at every size.
class Font {
public:
    struct Glyph {
        Image image;  ///< White, premultiplied, and trimmed; empty for a space.
        /// Of the image's top left corner from the pen on the baseline, in pixels with y up.
        glm::ivec2 bearing{0};
    };

    /// Throws an Error when the file cannot be read.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool HasGlyph(char32_t letter) const;
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    float ascent() const;
    float capHeight() const;
    float lineHeight() const;

    /// With an `outline`, the shape is that many pixels fatter all round.
    Glyph Rasterise(char32_t letter, int pixelSize, int outline = 0) const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace Platform
