#include "baker/packer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include <stb_rect_pack.h>

namespace Baker {
namespace {

using Engine::AtlasImage;
using Engine::Vec2i;

// A texel of mipmap level 3 covers a block, and filtering reaches half a texel beyond a sprite's edge. So each sprite
// has a cell of whole blocks, and lies at least half a block inside it.
constexpr int kBlock = 8;
static_assert(kBlock == 1 << (AtlasImage::kPageLevels - 1));
constexpr int kPadding = kBlock / 2;
constexpr int kMaxBlocks = AtlasImage::kMaxSide / kBlock;
constexpr int kWhiteBlocks = 2;

/// Transparent texels kept round a trimmed sprite, so that its outline fades out before its quad ends.
constexpr int kMargin = 2;

size_t Offset(const AtlasImage& image, Vec2i texel) {
    return (static_cast<size_t>(texel.y) * image.size.x + texel.x) * AtlasImage::kTexelBytes;
}

/// Fills a cell with a cut-out, repeating its edge texels out to the cell's sides.
void Paint(AtlasImage& page, const stbrp_rect& cell, const Cutout& cutout) {
    const Vec2i corner = Vec2i{cell.x, cell.y} * kBlock;
    for (int y = 0; y < cell.h * kBlock; ++y) {
        for (int x = 0; x < cell.w * kBlock; ++x) {
            const Vec2i source = cutout.from + glm::clamp(Vec2i{x, y} - kPadding, Vec2i{0}, cutout.size - 1);
            std::memcpy(&page.rgba[Offset(page, corner + Vec2i{x, y})],
                        &cutout.image.rgba[Offset(cutout.image, source)], AtlasImage::kTexelBytes);
        }
    }
}

/// Places as many cells as fit on a page `width` blocks wide, and returns the cell of the white block.
stbrp_rect Arrange(std::vector<stbrp_rect>& cells, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kMaxBlocks, nodes.data(), width);
    stbrp_rect white{.w = kWhiteBlocks, .h = kWhiteBlocks};
    stbrp_pack_rects(&context, &white, 1);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));
    return white;
}

/// The width that makes the page about square.
int PageWidth(const std::vector<stbrp_rect>& cells) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& cell : cells) {
        area += cell.w * cell.h;
        widest = std::max<int>(widest, cell.w);
    }
    const unsigned width = std::max(widest + kWhiteBlocks, static_cast<int>(std::sqrt(area)));
    return std::min(kMaxBlocks, static_cast<int>(std::bit_ceil(width)));
}

/// Adds a page to `packing`, and takes the cells that found a place on it out of `cells`.
void FillPage(Packing& packing, std::vector<stbrp_rect>& cells, std::span<const Cutout> cutouts) {
    const stbrp_rect white = Arrange(cells, PageWidth(cells));
    Vec2i blocks{white.x + white.w, white.y + white.h};
    for (const stbrp_rect& cell : cells) {
        if (cell.was_packed) blocks = glm::max(blocks, Vec2i{cell.x + cell.w, cell.y + cell.h});
    }

    AtlasImage page{blocks * kBlock};
    page.rgba.resize(Offset(page, {0, page.size.y}));
    Paint(page, white, {.image = {Vec2i{1}, {255, 255, 255, 255}}, .size = Vec2i{1}});
    for (const stbrp_rect& cell : cells) {
        if (!cell.was_packed) continue;
        Paint(page, cell, cutouts[cell.id]);
        packing.places[cell.id] = {static_cast<int>(packing.pages.size()), Vec2i{cell.x, cell.y} * kBlock + kPadding};
    }
    packing.pages.push_back({std::move(page), (Vec2i{white.x, white.y} + kWhiteBlocks / 2) * kBlock});
    std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed != 0; });
}

AtlasImage Halve(const AtlasImage& fine) {
    AtlasImage half{AtlasImage::SizeAt(fine.size, 1)};
    half.rgba.resize(Offset(half, {0, half.size.y}));
    const Vec2i last = fine.size - 1;
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const Vec2i low = glm::min(Vec2i{x, y} * 2, last);
            const Vec2i high = glm::min(low + 1, last);
            for (size_t channel = 0; channel < AtlasImage::kTexelBytes; ++channel) {
                const int sum =
                    fine.rgba[Offset(fine, low) + channel] + fine.rgba[Offset(fine, {high.x, low.y}) + channel] +
                    fine.rgba[Offset(fine, {low.x, high.y}) + channel] + fine.rgba[Offset(fine, high) + channel];
                half.rgba[Offset(half, {x, y}) + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

std::vector<AtlasImage> MipLevels(AtlasImage page) {
    std::vector<AtlasImage> levels{std::move(page)};
    while (levels.size() < AtlasImage::kPageLevels) levels.push_back(Halve(levels.back()));
    return levels;
}

Cutout Trim(AtlasImage image) {
    Vec2i low = image.size;
    Vec2i high{0};
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (image.rgba[Offset(image, {x, y}) + 3] == 0) continue;
            low = glm::min(low, Vec2i{x, y});
            high = glm::max(high, Vec2i{x, y} + 1);
        }
    }
    low = glm::max(glm::min(low, high) - kMargin, 0);
    high = glm::min(high + kMargin, image.size);
    return {std::move(image), low, high - low};
}

Packing Pack(std::span<const Cutout> cutouts) {
    std::vector<stbrp_rect> cells;
    for (const Cutout& cutout : cutouts) {
        const Vec2i blocks = (cutout.size + 2 * kPadding + kBlock - 1) / kBlock;
        cells.push_back({.id = static_cast<int>(cells.size()), .w = blocks.x, .h = blocks.y});
    }

    Packing packing;
    packing.places.resize(cutouts.size());
    while (packing.pages.empty() || !cells.empty()) FillPage(packing, cells, cutouts);
    return packing;
}

}  // namespace Baker
