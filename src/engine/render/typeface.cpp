/*
 * Asks the font for each letter and each kerning pair once, then answers from hash maps, where
 * control characters count as spaces.
 */
#include "engine/render/typeface.h"

namespace Engine {

Typeface::Letter Typeface::Measure(char32_t letter) {
    const auto [known, added] = letters_.try_emplace(letter);
    if (added) {
        const bool isControl = letter < U' ';
        const char32_t shown = isControl ? U' ' : font_.HasGlyph(letter) ? letter : U'?';
        known->second = {shown, font_.Advance(shown)};
    }
    return known->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // Order matters: left fills the upper 32 bits, so AV and VA stay apart.
    const auto [known, added] = kernings_.try_emplace(std::uint64_t{left} << 32U | right);
    if (added) known->second = font_.Kerning(left, right);
    return known->second;
}

}  // namespace Engine
