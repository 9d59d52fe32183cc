#include "engine/render/sprite_library.h"

#include <algorithm>

#include "engine/content/atlas_file.h"

namespace Engine {

namespace {

Texture Upload(Platform::Gpu& gpu, const AtlasPage& page, const std::filesystem::path& folder) {
    const AtlasImage image = gpu.draws() ? ReadAtlasImage(folder / page.file) : AtlasImage{};
    return {gpu.CreateTexture(image.size, image.rgba, Platform::Mipmaps::Yes), page.size,
            Vec2(page.white) / Vec2(page.size)};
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
    for (const AtlasPage& page : index.pages) pages_.push_back(Upload(gpu, page, folder));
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
