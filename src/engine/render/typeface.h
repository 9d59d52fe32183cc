#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "platform/font.h"

namespace Engine {

/// The game's font, with its measures remembered. All of them are fractions of the font size.
class Typeface {
public:
    struct Letter {
        char32_t shown = 0;  ///< A question mark where the font lacks the letter.
        float advance = 0;
    };

    explicit Typeface(const std::filesystem::path& file)
        : font_(file), capHeight_(font_.capHeight()), lineHeight_(font_.lineHeight()) {}

    const Platform::Font& font() const { return font_; }
    float capHeight() const { return capHeight_; }
    float lineHeight() const { return lineHeight_; }

    Letter Measure(char32_t letter);
    float Kerning(char32_t left, char32_t right);

private:
    Platform::Font font_;
    float capHeight_;
    float lineHeight_;
    std::unordered_map<char32_t, Letter> letters_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace Engine
