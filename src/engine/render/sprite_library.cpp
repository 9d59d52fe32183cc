#include "engine/render/sprite_library.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/atlas_file.h"

namespace Engine {

namespace {

/// The room for letters is at least this wide, and has this many texels.
constexpr int kNarrowestLetterRoom = 2048;
constexpr int kLetterRoomTexels = 2048 * 1024;

constexpr int kClearedRows = 32;

/// Clears the rows of every level from `top` of the full size down.
void ClearRows(Texture& texture, int top) {
    for (int level = 0; level < AtlasImage::kPageLevels; ++level) {
        const Vec2i size = AtlasImage::SizeAt(texture.size, level);
        const std::vector<std::uint8_t> rows(static_cast<size_t>(size.x) * kClearedRows * AtlasImage::kTexelBytes);
        for (int y = top >> level; y < size.y; y += kClearedRows) {
            texture.gpu->UpdateLevel(level, {0, y}, {size.x, std::min(kClearedRows, size.y - y)}, rows);
        }
    }
}

Vec2i WithRoomForLetters(Vec2i size) {
    const int width = std::max(size.x, kNarrowestLetterRoom);
    return {width, size.y + kLetterRoomTexels / width};
}

/// The texture may be larger than the page, which lies at its top left. The baked mipmaps go straight to the GPU, which
/// makes its own only where it has no room for them.
Texture Upload(Platform::Gpu& gpu, const AtlasPage& page, Vec2i size, const std::filesystem::path& folder) {
    Texture texture{gpu.CreateTexture(size, AtlasImage::kPageLevels), size, Vec2(page.white) / Vec2(size)};
    if (!gpu.draws()) return texture;
    const std::filesystem::path file = folder / page.file;
    const int levels = ReadAtlasBands(file, [&](int level, int top, const AtlasImage& band) {
        texture.gpu->UpdateLevel(level, {0, top}, band.size, band.rgba);
    });
    if (levels != AtlasImage::kPageLevels) {
        throw std::runtime_error(file.string() + ": the page has no mipmaps; build the target 'content'");
    }
    if (size.y > page.size.y) ClearRows(texture, page.size.y);
    texture.gpu->MakeMipmaps();
    return texture;
}

Sprite SpriteOn(const Texture& page, const AtlasSprite& baked) {
    const Vec2 topLeft = Vec2(baked.texelPosition) / Vec2(page.size);
    const Vec2 bottomRight = Vec2(baked.texelPosition + baked.texelSize) / Vec2(page.size);
    return {.name = baked.name,
            .size = baked.size,
            .pivot = baked.pivot,
            .border = baked.border,
            .texture = &page,
            .trimmed = baked.trimmed,
            .quad = {(baked.trimmed.min - baked.pivot) / Sprite::kPixelsPerUnit,
                     (baked.trimmed.max - baked.pivot) / Sprite::kPixelsPerUnit},
            .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

}  // namespace

SpriteLibrary::SpriteLibrary(Platform::Gpu& gpu, const std::filesystem::path& bakedFolder) {
    const std::filesystem::path folder = bakedFolder / AtlasIndex::kFolder;
    const AtlasIndex index = ReadAtlasIndex(folder / AtlasIndex::kFile);
    for (const AtlasPage& page : index.pages) {
        pages_.push_back(Upload(gpu, page, pages_.empty() ? WithRoomForLetters(page.size) : page.size, folder));
    }
    letterRoomTop_ = index.pages.at(0).size.y;
    for (const AtlasSprite& baked : index.sprites) sprites_.push_back(SpriteOn(pages_.at(baked.page), baked));
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(sprites_, name, {}, &Sprite::name);
    return found != sprites_.end() && found->name == name ? &*found : nullptr;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const Sprite& sprite : sprites_) names.push_back(sprite.name);
    return names;
}

}  // namespace Engine
