/*
 * Turns hex text into float channels and converts between RGB and HSV. The functions share no
 * state and do not clamp the channels they are given. Hsv holds no alpha, so a trip through ToHsv
 * and FromHsv must carry it separately.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // Dividing by the largest level makes both widths agree: "f" / 15 and "ff" / 255 are both 1.
    const size_t width = text.size() == 3 ? 1 : 2;
    const float full = width == 1 ? 15.0f : 255.0f;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned level = 0;
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) return std::nullopt;
        channels[i] = static_cast<float>(level) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(Hsv hsv, float alpha) {
    const float sector = (hsv.h - std::floor(hsv.h)) * 6;
    const auto channel = [&](float offset) {
        // For h = 0, offset 5 gives min(5, -1), clamped to 0, so red keeps v; offsets 3 and 1 give
        // 1 and leave v * (1 - s).
        const float position = std::fmod(offset + sector, 6.0f);
        return hsv.v * (1 - hsv.s * std::clamp(std::min(position, 4 - position), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma <= 0 || value <= 0) return {0, 0, value};

    float sector = 4 + (r - g) / chroma;
    if (value == r) {
        sector = (g - b) / chroma;
    } else if (value == g) {
        sector = 2 + (b - r) / chroma;
    }
    return {(sector < 0 ? sector + 6 : sector) / 6, chroma / value, value};
}

}  // namespace Engine
