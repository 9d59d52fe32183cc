/*
 * Turns UTF-8 text into letters placed along one endless line, then cuts lines out of that.
 * `Shape` decodes, takes out the colour tags and positions each letter by advance and kerning.
 * `LineFrom` only reads those positions, so one shaped text can be broken at several widths. A
 * caller begins at letter 0 and goes on from each line's `next` until `isLast`.
 */
#include "engine/ui/shaped_text.h"

#include <bit>

#include "engine/render/typeface.h"

namespace Engine {

namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

/// Reads the letter at `index` and moves past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    // The leading one bits give the length in bytes: none for ASCII, 2 to 4 for a longer letter,
    // and 1 for a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    // Keeps the lead's payload bits: C3 A9 gives 3, then 3 << 6 | 0x29, which is E9.
    char32_t letter = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it is read afresh as the next
        // letter.
        if (index == text.size() || std::countl_one(static_cast<unsigned char>(text[index])) != 1) return U'?';
        letter = letter << 6U | (static_cast<unsigned char>(text[index++]) & 0x3FU);
    }
    return letter;
}

}  // namespace

void ShapedText::Shape(std::string_view text, bool richText, Typeface& typeface) {
    letters_.clear();
    openColors_.clear();
    float pen = 0;
    for (std::size_t index = 0; index < text.size();) {
        if (const std::size_t tag = richText ? ReadTag(text.substr(index)) : 0) {
            index += tag;
            continue;
        }
        const std::size_t byteIndex = index;
        const char32_t code = DecodeUtf8(text, index);
        if (code == U'\r') continue;
        // A line feed stays in the row as a letter without width, for `LineFrom` to break at.
        const auto [shown, advance] = code == U'\n' ? Typeface::Letter{code, 0} : typeface.Measure(code);
        // Tags leave no letter behind, so kerning works across them.
        if (!letters_.empty()) pen += typeface.Kerning(letters_.back().shown, shown);
        letters_.push_back({shown, byteIndex, pen, pen + advance, std::nullopt});
        if (!openColors_.empty()) letters_.back().color = openColors_.back();
        pen += advance;
    }
}

std::size_t ShapedText::ReadTag(std::string_view text) {
    // With no colour open, a closing tag falls through to 0 and shows as text.
    if (text.starts_with(kClosingTag) && !openColors_.empty()) {
        openColors_.pop_back();
        return kClosingTag.size();
    }
    if (!text.starts_with(kOpeningTag)) return 0;
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    const auto color = Color::Parse(text.substr(kOpeningTag.size(), close - kOpeningTag.size()));
    if (!color) return 0;
    // A stack, so that closing an inner tag brings back the outer colour.
    openColors_.push_back(*color);
    return close + 1;
}

ShapedText::Line ShapedText::LineFrom(std::size_t first, float maxWidth) const {
    const auto upTo = [&](std::size_t end, std::size_t next) {
        return Line{first, end, next, end > first ? letters_[end - 1].end - letters_[first].start : 0};
    };

    std::size_t lastWordEnd = first;
    std::size_t wordStart = first;
    for (std::size_t i = first; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        // A text that ends in a line feed is not finished here: the next call gives an empty line
        // with `isLast` set.
        if (letter.shown == U'\n') return upTo(i, i + 1);
        if (letter.shown == U' ') {
            // Only the first space after a word marks its end. If "cd" does not fit in "ab  cd",
            // the line ends at 2 and the next begins at 4, so the spaces count in neither.
            if (i > wordStart) lastWordEnd = i;
            wordStart = i + 1;
        } else if (i > first && letter.end - letters_[first].start > maxWidth) {
            if (lastWordEnd > first) return upTo(lastWordEnd, wordStart);
            // No word end to go back to, so the word is split before this letter. The test `i >
            // first` lets each line take at least one letter, however narrow it is.
            Line line = upTo(i, i);
            line.splitsWord = true;
            return line;
        }
    }
    Line line = upTo(letters_.size(), letters_.size());
    line.isLast = true;
    return line;
}

}  // namespace Engine
