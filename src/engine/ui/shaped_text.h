#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

class Typeface;

/// A text as a row of measured letters, to be broken into lines. Lengths are fractions of the font size.
class ShapedText {
public:
    struct Letter {
        char32_t shown = 0;
        std::size_t byteIndex = 0;
        float start = 0;  ///< Of the pen, were the whole text one line.
        float end = 0;
        std::optional<Color> color;  ///< From a tag.
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        std::size_t next = 0;  ///< The first letter of the following line.
        float width = 0;
        bool splitsWord = false;
        bool isLast = false;
    };

    /// Bytes that are not UTF-8 show as question marks, and tags that are not understood as they stand.
    void Shape(std::string_view text, bool richText, Typeface& typeface);

    std::span<const Letter> letters() const { return letters_; }
    /// The line that begins at a letter: up to a line feed, or else as many words as fit.
    Line LineFrom(std::size_t first, float maxWidth) const;

private:
    /// Answers the length of the tag that `text` begins with, or 0.
    std::size_t ReadTag(std::string_view text);

    std::vector<Letter> letters_;
    std::vector<Color> openColors_;
};

}  // namespace Engine
