#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/shaped_text.h"

namespace Engine {

/// UTF-8 text in the game's font. Sizes are in the units of its rectangle.
class Label final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    static void Describe(Type<Label>& type);

    float fontSize = 40;
    /// Above 0, text that does not fit shrinks, down to this size.
    float minFontSize = 0;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Brings a word down from the line above to a last line that would hold one word alone, where the lines need not
    /// grow in number for it.
    bool balance = false;
    float lineSpacing = 1;
    /// Reads `<color=#rrggbb>` and `</color>`.
    bool richText = true;
    /// How far the outline reaches beyond the letters.
    float outline = 0;
    Color outlineColor{0, 0, 0};

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    /// At the full font size: of the longest line unwrapped, and of all lines in a rectangle that wide.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    /// After shrinking.
    float ShownFontSize() const { return Arranged().fontSize; }
    int LineCount() const { return static_cast<int>(Arranged().lines.size()); }
    /// After shrinking: of the widest line.
    float WidestLine() const;
    /// After shrinking, in the object's own space: from the tops of the capitals of the first line to the bottom of the
    /// blank below the last, where descenders end. Empty for no text.
    Rect LetterBounds() const;
    /// Whether, even after shrinking, the text leaves its rectangle or a word had to be split.
    bool Overflows() const { return Arranged().overflows; }
    /// The middle of a caret before that byte of the text, in the object's own space.
    Vec2 CaretPosition(std::size_t byteIndex) const;

    void Draw(DrawList& list, float opacity) const override;

private:
    /// What the lines depend on, besides the text.
    struct Constraints {
        Vec2 size;
        float fontSize;
        float minFontSize;
        float lineSpacing;
        bool wrap;
        bool balance;

        bool operator==(const Constraints&) const = default;
    };

    struct Arrangement {
        std::optional<Constraints> constraints;
        std::vector<ShapedText::Line> lines;
        float fontSize = 0;
        bool overflows = false;
    };

    class Pen;

    const ShapedText& Shaped() const;
    const Arrangement& Arranged() const;
    void ArrangeAt(float size) const;
    /// Wraps at `maxWidth`, in units of the font size, and tells whether a word had to be split.
    bool WrapAt(float maxWidth) const;
    bool EndsWithALoneWord() const;
    /// Narrows the wrapping width just enough to give a lone last word company, without another line or a split word.
    void Balance(float maxWidth) const;
    float WrappingWidth(float width, float size) const;
    float LineStep(float size) const;
    float HeightOf(std::size_t lineCount, float size) const;
    /// The left end of its baseline.
    Vec2 LineOrigin(std::size_t line) const;
    void DrawLetters(const Pen& pen, float outlineWidth, const Color& plain) const;

    std::string text_;
    mutable ShapedText shaped_;
    mutable std::optional<bool> shapedRich_;  ///< Empty while `shaped_` is out of date.
    mutable Arrangement arrangement_;
    mutable float drawnPixelSize_ = 0;
};

}  // namespace Engine
