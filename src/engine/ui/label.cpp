/*
 * Turns a string into positioned glyphs in cached stages: shaping, which depends on the text and
 * the rich text switch, then breaking into lines at a font size that fits the rectangle. Const
 * methods refresh these caches on demand, so Arranged() has to run before anything reads
 * arrangement_ or calls LineOrigin. Letter and line widths are kept in units of the font size,
 * which lets one shaping serve each size that shrinking tries. Positions are in the object's own
 * space, with y pointing up, until Pen carries them to pixels.
 */
#include "engine/ui/label.h"

#include "engine/render/glyph_atlas.h"
#include "engine/render/render_system.h"
#include "engine/render/typeface.h"

namespace Engine {

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets text fit a rectangle that was given its preferred size, whatever the rounding.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.96f;
/// Halvings of the range of widths that balancing tries.
constexpr int kBalanceSteps = 12;

Typeface& TheTypeface() {
    return RenderSystem::Current().typeface();
}

}  // namespace

/// Puts glyphs in the draw list. Upright text that keeps its size is drawn pixel for pixel; any other is stretched
/// from one of a few sizes, so that an animation does not fill the atlas.
class Label::Pen {
public:
    Pen(DrawList& list, const Affine& toPixels, float pixelsPerUnit, float fontSize, bool resizing)
        : list_(list), atlas_(RenderSystem::Current().glyphs()), toPixels_(toPixels), fontSize_(fontSize) {
        const float pixelSize = fontSize * pixelsPerUnit;
        // Zero when a unit of x runs straight right and a unit of y straight up, pixel rows being
        // counted downwards. Rotation, shear and unequal scaling add to it.
        const float skew =
            glm::length(toPixels.x - Vec2(pixelsPerUnit, 0)) + glm::length(toPixels.y + Vec2(0, pixelsPerUnit));
        exact_ = !resizing && skew < kLargestSkew * pixelsPerUnit && pixelSize <= GlyphAtlas::kLargestSize;
        // Rounds up to the next half power of two, so glyphs are shrunk rather than enlarged until
        // the largest size caps them: 30 pixels take a glyph of 32, and 34 take one of about 45.3.
        const float rung = std::exp2(std::ceil(std::log2(pixelSize) * kSizesPerDoubling) / kSizesPerDoubling);
        glyphSize_ = exact_ ? pixelSize : std::clamp(rung, kSmallestStretchedSize, GlyphAtlas::kLargestSize);
    }

    /// `outline` is a fraction of the font size.
    void Write(char32_t letter, Vec2 place, float outline, const Color& color) const {
        // Glyph quads are in pixels of the glyph's own size. One made at 32 for a font size of 40
        // is scaled by 1.25 to units before toPixels_ applies.
        Affine placement = toPixels_ * Affine{{fontSize_ / glyphSize_, 0}, {0, fontSize_ / glyphSize_}, place};
        float shift = 0;
        if (exact_) {
            // The glyph starts on a whole pixel: an origin at x = 100.4 becomes 100.537 with the
            // bias, which gives pixel 100 and a shift of 0.537.
            const Vec2 pen = placement.origin + kRoundingBias;
            placement = {{1, 0}, {0, -1}, glm::floor(pen)};
            // Only the horizontal fraction goes to the atlas. The vertical one is dropped, so
            // baselines sit on whole pixel rows.
            shift = pen.x - placement.origin.x;
        }
        const GlyphAtlas::Glyph glyph = atlas_.Get(letter, {glyphSize_, outline * glyphSize_}, shift);
        list_.AddQuad(&atlas_.texture(), placement, glyph.quad, glyph.uv, color);
    }

    bool Reaches(const Rect& rect) const { return list_.IsVisible(toPixels_.Bounds(rect)); }

private:
    static constexpr float kLargestSkew = 0.002f;
    static constexpr float kSizesPerDoubling = 2;
    static constexpr float kSmallestStretchedSize = 8;
    /// Off the round fractions that layouts land on, where rounding errors would make text tremble as the camera moves.
    static constexpr Vec2 kRoundingBias{0.137f, 0.537f};

    DrawList& list_;
    GlyphAtlas& atlas_;
    Affine toPixels_;
    float fontSize_;
    float glyphSize_;
    bool exact_;
};

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>();
    // Goes through the setter because a new text must discard the shaping. The layout fields can
    // be written directly, since Arranged() compares their values.
    type.Property("text", &Label::text, &Label::SetText);
    type.Field("fontSize", &Label::fontSize);
    type.Field("minFontSize", &Label::minFontSize);
    type.Field("align", &Label::align);
    type.Field("verticalAlign", &Label::verticalAlign);
    type.Field("wrap", &Label::wrap);
    type.Field("balance", &Label::balance);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("richText", &Label::richText);
    type.Field("outline", &Label::outline);
    type.Field("outlineColor", &Label::outlineColor);
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    shapedRich_.reset();
}

// An empty shapedRich_ differs from both true and false, so a new text and a flipped richText take
// the same path.
const ShapedText& Label::Shaped() const {
    if (shapedRich_ != richText) {
        shaped_.Shape(text_, richText, TheTypeface());
        shapedRich_ = richText;
        // The lines index into the letters just replaced, and Constraints does not hold the text,
        // so equal constraints alone would keep stale lines.
        arrangement_.constraints.reset();
    }
    return shaped_;
}

// Divides by the font size because lines are measured in units of it: 200 units at size 40 wrap at
// about 5.
float Label::WrappingWidth(float width, float size) const {
    return wrap ? (width + kSlack) / size : kUnlimited;
}

float Label::LineStep(float size) const {
    return TheTypeface().lineHeight() * lineSpacing * size;
}

// The first line takes the full line height and each further one a LineStep, so lineSpacing does
// not affect a single line. Needs at least one line, as the unsigned subtraction would wrap around
// at 0.
float Label::HeightOf(std::size_t lineCount, float size) const {
    return TheTypeface().lineHeight() * size + LineStep(size) * static_cast<float>(lineCount - 1);
}

float Label::PreferredWidth() const {
    float widest = 0;
    for (ShapedText::Line line; !line.isLast;) {
        line = Shaped().LineFrom(line.next, kUnlimited);
        widest = std::max(widest, line.width);
    }
    return widest * fontSize;
}

// Uses the full fontSize, not the shrunk one, and leaves arrangement_ alone, so a layout can ask
// about widths the label does not have.
float Label::PreferredHeight(float width) const {
    std::size_t count = 0;
    for (ShapedText::Line line; !line.isLast; ++count)
        line = Shaped().LineFrom(line.next, WrappingWidth(width, fontSize));
    return HeightOf(count, fontSize);
}

const Label::Arrangement& Label::Arranged() const {
    // Must come before the comparison, because reshaping clears the stored constraints.
    Shaped();
    const Constraints constraints{area().Size(), fontSize, minFontSize, lineSpacing, wrap, balance};
    if (arrangement_.constraints == constraints) return arrangement_;

    arrangement_.constraints = constraints;
    ArrangeAt(fontSize);
    // Shrinks by 4% a step and tries the minimum itself last: from 40 with a minimum of 38, the
    // sizes are 40, 38.4 and 38. If that still does not fit, the overflow flag stays set.
    while (arrangement_.overflows && minFontSize > 0 && arrangement_.fontSize > minFontSize) {
        ArrangeAt(std::max(minFontSize, arrangement_.fontSize * kShrinkStep));
    }
    return arrangement_;
}

// Replaces the lines, size and overflow flag for one trial size. It reads shaped_ directly, so
// shaping must be up to date.
void Label::ArrangeAt(float size) const {
    const Vec2 room = area().Size();
    arrangement_.fontSize = size;
    const float maxWidth = WrappingWidth(room.x, size);
    bool tooWide = WrapAt(maxWidth);
    if (balance && wrap && !tooWide && arrangement_.lines.size() > 1) Balance(maxWidth);
    // Without wrapping there is no limit for WrapAt to break at, so lines that are too wide are
    // found here.
    for (const ShapedText::Line& line : arrangement_.lines) tooWide |= line.width * size > room.x + kSlack;
    // The blank above the first line and below the last may stick out.
    const float height = size + LineStep(size) * static_cast<float>(arrangement_.lines.size() - 1);
    arrangement_.overflows = !text_.empty() && (tooWide || height > room.y + kSlack);
}

bool Label::WrapAt(float maxWidth) const {
    arrangement_.lines.clear();
    bool splits = false;
    for (ShapedText::Line line; !line.isLast;) {
        line = shaped_.LineFrom(line.next, maxWidth);
        arrangement_.lines.push_back(line);
        splits |= line.splitsWord;
    }
    return splits;
}

// A last line without a space counts as one word, even an empty one. The lines must not be empty.
bool Label::EndsWithALoneWord() const {
    const ShapedText::Line& last = arrangement_.lines.back();
    const auto letters = shaped_.letters().subspan(last.first, last.end - last.first);
    return arrangement_.lines.size() > 1 &&
           std::ranges::none_of(letters, [](const auto& l) { return l.shown == U' '; });
}

/// Narrower wrapping only ever moves words down, so the widest that brings a word down to a lone last one, or that
/// would need another line, is found by halving.
void Label::Balance(float maxWidth) const {
    if (!EndsWithALoneWord()) return;
    const std::size_t count = arrangement_.lines.size();
    // `keeps` is a width known to leave the lone word alone, `moves` one taken to change
    // something. Twelve halvings bring them within maxWidth / 4096 of each other.
    float keeps = maxWidth;
    float moves = 0;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (keeps + moves) / 2;
        const bool unchanged = !WrapAt(middle) && arrangement_.lines.size() == count && EndsWithALoneWord();
        (unchanged ? keeps : moves) = middle;
    }
    // A text that would need another line to keep the word company stays as it was.
    const bool company = !WrapAt(moves) && arrangement_.lines.size() == count && !EndsWithALoneWord();
    // The trials overwrote the lines, so the first wrapping has to be made again.
    if (!company) WrapAt(maxWidth);
}

float Label::WidestLine() const {
    const Arrangement& arranged = Arranged();
    float widest = 0;
    for (const ShapedText::Line& line : arranged.lines) widest = std::max(widest, line.width);
    return widest * arranged.fontSize;
}

// Call only after Arranged(), since it reads the stored lines and size. For a line height of 1.2,
// capitals of 0.7 and size 40, the first baseline lies 38 below the top of the text block, leaving
// 10 above and 10 below the capitals.
Vec2 Label::LineOrigin(std::size_t line) const {
    const Rect room = area();
    const float size = arrangement_.fontSize;
    // Negative when the text is larger than the rectangle; centred text then sticks out equally on
    // both sides.
    const Vec2 spare =
        room.Size() - Vec2(arrangement_.lines[line].width * size, HeightOf(arrangement_.lines.size(), size));
    // Both enumerations count halves of the spare room.
    const Vec2 inset = spare * Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) * 0.5f;
    // Capitals stand in the middle of their line.
    const float firstBaseline = (TheTypeface().lineHeight() + TheTypeface().capHeight()) * size / 2;
    return {room.min.x + inset.x, room.max.y - inset.y - firstBaseline - LineStep(size) * static_cast<float>(line)};
}

Rect Label::LetterBounds() const {
    const Arrangement& arranged = Arranged();
    if (text_.empty()) return {};
    const float size = arranged.fontSize;
    const Typeface& face = TheTypeface();
    const float below = (face.lineHeight() - face.capHeight()) * size / 2;
    // The horizontal ends start inside out, so the first line sets both. The vertical ends follow
    // from the first and last baselines alone.
    Rect bounds{{kUnlimited, LineOrigin(arranged.lines.size() - 1).y - below},
                {-kUnlimited, LineOrigin(0).y + face.capHeight() * size}};
    for (std::size_t line = 0; line < arranged.lines.size(); ++line) {
        const float start = LineOrigin(line).x;
        bounds.min.x = std::min(bounds.min.x, start);
        bounds.max.x = std::max(bounds.max.x, start + arranged.lines[line].width * size);
    }
    return bounds;
}

// Counts the letters that begin before the byte; this needs letters sorted by byteIndex. A byte
// inside a letter or between letters gives the caret before the next letter, and one past the end
// gives the end of the text.
Vec2 Label::CaretPosition(std::size_t byteIndex) const {
    const auto& lines = Arranged().lines;
    const auto letters = shaped_.letters();
    const auto before = static_cast<std::size_t>(
        std::ranges::lower_bound(letters, byteIndex, {}, &ShapedText::Letter::byteIndex) - letters.begin());
    // A caret exactly where a line starts belongs to that line, not to the end of the one above.
    std::size_t row = 0;
    while (!lines[row].isLast && lines[row].next <= before) ++row;

    const std::size_t first = lines[row].first;
    // At the start of a line the letter before belongs to another line, so the distance is 0
    // instead of being measured from it.
    const float along = before > first ? letters[before - 1].end - letters[first].start : 0;
    return LineOrigin(row) + Vec2(along, TheTypeface().capHeight() / 2) * arrangement_.fontSize;
}

void Label::Draw(DrawList& list, float opacity) const {
    const float alpha = color.a * opacity;
    if (text_.empty() || alpha <= 0) return;
    const Affine toPixels = list.ToPixels(transform().localToWorld());
    const float pixelsPerUnit = std::max(glm::length(toPixels.x), glm::length(toPixels.y));
    const float pixelSize = Arranged().fontSize * pixelsPerUnit;
    // Written as a negation so that a size that is not a number is skipped too.
    if (!(pixelSize >= 1)) return;

    // The first drawing has no previous size and counts as steady. Later, a relative change above
    // 1e-5 since the last drawing makes Pen stretch stored glyphs.
    const float previous = std::exchange(drawnPixelSize_, pixelSize);
    const bool resizing = previous > 0 && std::abs(pixelSize - previous) > pixelSize * 1e-5f;
    const Pen pen(list, toPixels, pixelsPerUnit, arrangement_.fontSize, resizing);
    // Fades faster than the letters, or it would show through them and darken them.
    if (outline > 0) DrawLetters(pen, outline / fontSize, outlineColor.WithAlpha(outlineColor.a * alpha * alpha));
    // Comes after the outline so that the letters cover its inner part.
    DrawLetters(pen, 0, color.WithAlpha(alpha));
}

// An outlineWidth of 0 means the letters themselves. Draw passes outline / fontSize, so the
// outline shrinks with the text: 4 at size 40 is 0.1, which makes 3 at a shrunk size of 30.
void Label::DrawLetters(const Pen& pen, float outlineWidth, const Color& plain) const {
    const float size = arrangement_.fontSize;
    for (std::size_t row = 0; row < arrangement_.lines.size(); ++row) {
        const ShapedText::Line& line = arrangement_.lines[row];
        const Vec2 origin = LineOrigin(row);
        // Skips lines out of view. The margin of one font size to the left, right and below leaves
        // room for glyphs that reach past their advance.
        if (!pen.Reaches({origin - size, origin + Vec2(line.width + 1, 1 + outlineWidth) * size})) continue;

        const auto letters = shaped_.letters().subspan(line.first, line.end - line.first);
        for (const ShapedText::Letter& letter : letters) {
            if (letter.shown == U' ') continue;
            // Colour tags apply to the letters only, and the outline keeps one colour. A tag's
            // alpha is multiplied by the label's, so 0.5 and 0.5 give 0.25.
            const bool tagged = letter.color && outlineWidth == 0;
            pen.Write(letter.shown, origin + Vec2((letter.start - letters.front().start) * size, 0), outlineWidth,
                      tagged ? letter.color->WithAlpha(letter.color->a * plain.a) : plain);
        }
    }
}

}  // namespace Engine
