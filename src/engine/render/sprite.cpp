/*
 * Uploads images as textures, and finds sprites by name in the current stage's library, which the
 * first lookup loads.
 */
#include "engine/render/sprite.h"

#include "engine/core/data_node.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "platform/host.h"

namespace Engine {

Texture Texture::From(const Platform::Image& image) {
    Texture made{Stage::Current().host().gpu.CreateTexture(image.size), image.size, std::nullopt};
    made.gpu->Update({0, 0}, image.size, image.rgba);
    // Comes after the upload, since the smaller levels are made from the full-size texels.
    made.gpu->MakeMipmaps();
    return made;
}

const Sprite* Sprite::Resolve(const DataNode& node) {
    if (const Sprite* sprite = Find(node.AsText())) return sprite;
    node.FailUnknown("sprite", node.text, RenderSystem::Current().sprites().Names());
}

const Sprite* Sprite::Find(std::string_view name) {
    return RenderSystem::Current().sprites().Find(name);
}

}  // namespace Engine
