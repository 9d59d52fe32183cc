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

/// Clears the rows of every level from `top` of the texture's full size down.
void ClearRows(Texture& texture, int levels, int top) {
    for (int level = 0; level < levels; ++level) {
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

/// Fills `texture` with the page halved `halvings` times, its smaller copies, and below them, where the texture is
/// taller, clear rows. The baked mipmaps go straight to the GPU, which makes its own only where it has no room for
/// them.
void Upload(Platform::Gpu& gpu, const AtlasPage& page, int halvings, bool withLetterRoom,
            const std::filesystem::path& folder, Texture& texture) {
    const Vec2i pageSize = AtlasImage::SizeAt(page.size, halvings);
    const Vec2i size = withLetterRoom ? WithRoomForLetters(pageSize) : pageSize;
    const int levels = AtlasImage::kPageLevels - halvings;
    // The old texels go first, so that the two sizes are never held at once.
    texture.gpu.reset();
    texture = {gpu.CreateTexture(size, levels), size, Vec2(page.white) / Vec2(size << halvings)};
    if (!gpu.draws()) return;
    const std::filesystem::path file = folder / page.file;
    const int baked = ReadAtlasBands(file, [&](int level, int top, const AtlasImage& band) {
        if (level >= halvings) texture.gpu->UpdateLevel(level - halvings, {0, top}, band.size, band.rgba);
    });
    if (baked != AtlasImage::kPageLevels) {
        throw std::runtime_error(file.string() + ": the page has no mipmaps; build the target 'content'");
    }
    if (size.y > pageSize.y) ClearRows(texture, levels, pageSize.y);
    texture.gpu->MakeMipmaps();
}

/// The baked measures are texels of the page at its full size.
Sprite SpriteOn(const Texture& page, int halvings, const AtlasSprite& baked) {
    const Vec2 fullSize = Vec2(page.size << halvings);
    const Vec2 topLeft = Vec2(baked.texelPosition) / fullSize;
    const Vec2 bottomRight = Vec2(baked.texelPosition + baked.texelSize) / fullSize;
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

SpriteLibrary::SpriteLibrary(Platform::Gpu& gpu, const std::filesystem::path& bakedFolder, int halvings)
    : gpu_(gpu), folder_(bakedFolder / AtlasIndex::kFolder), index_(ReadAtlasIndex(folder_ / AtlasIndex::kFile)) {
    pages_.resize(index_.pages.size());
    Load(halvings);
}

void SpriteLibrary::SetHalvings(int halvings) {
    if (halvings != halvings_) Load(halvings);
}

void SpriteLibrary::Load(int halvings) {
    halvings_ = std::clamp(halvings, 0, kMostHalvings);
    for (size_t page = 0; page < pages_.size(); ++page) {
        Upload(gpu_, index_.pages[page], halvings_, page == 0, folder_, pages_[page]);
    }
    letterRoomTop_ = AtlasImage::SizeAt(index_.pages.at(0).size, halvings_).y;
    // In place, since those who draw keep pointers to the sprites.
    sprites_.resize(index_.sprites.size());
    for (size_t i = 0; i < sprites_.size(); ++i) {
        const AtlasSprite& baked = index_.sprites[i];
        sprites_[i] = SpriteOn(pages_.at(baked.page), halvings_, baked);
    }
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
