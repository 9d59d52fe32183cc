/*
 * Reads a sprite's measures from the attributes of the root `<svg>` tag, and has rsvg-convert draw
 * the file at the size they give. The tag is scanned by hand into a map, and `Take` removes each
 * attribute it reads, so the constructor can reject leftover `data-` names. Files measure down
 * from the top, while `Drawing` measures up from the bottom.
 */
#include "baker/drawing.h"

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>

#include "baker/packer.h"

namespace Baker {
namespace {

using Attributes = std::map<std::string, std::string>;

constexpr size_t kNowhere = std::string_view::npos;
constexpr std::string_view kSpace = " \t\r\n";

/// What follows the name of the root element.
std::string_view RootElement(std::string_view svg) {
    while (svg.find('<') != kNowhere) {
        svg.remove_prefix(svg.find('<'));
        if (svg.starts_with("<svg")) return svg.substr(4);
        // A comment is skipped up to its "-->", as it may itself contain ">" or "<svg". When the
        // end is not found, the view becomes empty and the loop stops.
        svg.remove_prefix(std::min(svg.size(), svg.find(svg.starts_with("<!--") ? "-->" : ">")));
    }
    throw std::runtime_error("there is no <svg> element");
}

Attributes RootAttributes(std::string_view svg) {
    Attributes attributes;
    for (std::string_view rest = RootElement(svg);;) {
        const size_t open = rest.find_first_of("\"'>");
        if (open == kNowhere || rest[open] == '>') return attributes;
        // Looks for the same quote that opened the value, so the other kind, or a ">", may stand
        // inside it.
        const size_t close = rest.find(rest[open], open + 1);
        if (close == kNowhere) return attributes;
        const size_t name = rest.find_first_not_of(kSpace);
        attributes[std::string(rest.substr(name, rest.find_first_of(" \t\r\n=", name) - name))] =
            rest.substr(open + 1, close - open - 1);
        rest.remove_prefix(close + 1);
    }
}

/// Takes an attribute of N numbers out of `attributes`.
template <int N>
std::optional<glm::vec<N, float>> Take(Attributes& attributes, const std::string& name) {
    // Extracting takes the attribute out of the map, which the constructor's last check relies on.
    const auto attribute = attributes.extract(name);
    if (!attribute) return std::nullopt;

    const std::string& text = attribute.mapped();
    std::istringstream in(text.ends_with("px") ? text.substr(0, text.size() - 2) : text);
    glm::vec<N, float> numbers{0};
    for (int i = 0; i < N; ++i) in >> numbers[i];
    // Fails on too few numbers and on anything left over: for N = 2, both "4" and "4 5 6" throw,
    // as does "4,5".
    if (std::string extra; !in || in >> extra) {
        throw std::runtime_error(fmt::format("{}=\"{}\" should be {} number{}", name, text, N, N == 1 ? "" : "s"));
    }
    return numbers;
}

float TakeSide(Attributes& attributes, const std::string& name) {
    const auto side = Take<1>(attributes, name);
    if (!side || side->x <= 0) throw std::runtime_error(fmt::format("<svg> needs a {} above 0, in pixels", name));
    return side->x;
}

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (size_t texel = 0; texel < rgba.size(); texel += Engine::AtlasImage::kTexelBytes) {
        for (size_t channel = texel; channel < texel + 3; ++channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            // `Halve` can then average colours without transparent texels tinting them.
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[texel + 3] + 127) / 255);
        }
    }
}

}  // namespace

Drawing::Drawing(std::string_view svg) {
    Attributes attributes = RootAttributes(svg);
    size = {TakeSide(attributes, "width"), TakeSide(attributes, "height")};

    const Engine::Vec2 fromTopLeft = Take<2>(attributes, "data-pivot").value_or(size * 0.5f);
    // In a drawing 60 high, a `data-pivot` of "50 60" becomes (50, 0), on the bottom edge.
    pivot = {fromTopLeft.x, size.y - fromTopLeft.y};

    const Engine::Vec4 edges = Take<4>(attributes, "data-border").value_or(Engine::Vec4{0});
    // The second and fourth widths swap places because y is flipped: "8 4 8 12" becomes {8, 12, 8,
    // 4}.
    border = {edges[0], edges[3], edges[2], edges[1]};
    if (edges != glm::abs(edges) || edges[0] + edges[2] > size.x || edges[1] + edges[3] > size.y) {
        throw std::runtime_error("data-border does not fit the drawing");
    }

    const auto resolution = Take<1>(attributes, "data-resolution");
    const Engine::Vec2 scaled = glm::round(size * (resolution ? resolution->x : 1));
    // `Pack` adds pages until each cell has a place, so a sprite too large for a page would keep
    // it going forever.
    if (std::min(scaled.x, scaled.y) < 1 || std::max(scaled.x, scaled.y) > kMaxSpriteSide) {
        throw std::runtime_error(fmt::format("a side times data-resolution should be from 1 to {}", kMaxSpriteSide));
    }
    texels = scaled;

    // Catches misspelt names such as "data-pivots"; attributes without the prefix are ignored.
    for (const auto& [name, value] : attributes) {
        if (!name.starts_with("data-")) continue;
        throw std::runtime_error(name + " is none of data-pivot, data-border and data-resolution");
    }
}

Engine::AtlasImage Rasterize(const Source& source) {
    const Drawing drawing(source.text);
    const ScratchFile png(source.cached.parent_path(), ".png");
    Run({"rsvg-convert", fmt::format("--width={}", drawing.texels.x), fmt::format("--height={}", drawing.texels.y),
         "--output=" + png.path.string(), std::filesystem::absolute(source.file).string()});

    Engine::AtlasImage image;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> texels(
        stbi_load(png.path.c_str(), &image.size.x, &image.size.y, nullptr, STBI_rgb_alpha), &stbi_image_free);
    if (!texels) throw std::runtime_error("rsvg-convert gave no picture");
    image.rgba.assign(texels.get(), texels.get() + Engine::AtlasImage::kTexelBytes * image.size.x * image.size.y);
    Premultiply(image.rgba);
    return image;
}

}  // namespace Baker
