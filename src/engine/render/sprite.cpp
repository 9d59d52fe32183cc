#include "engine/render/sprite.h"

#include "engine/core/data_node.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "platform/host.h"

namespace Engine {

Texture Texture::From(const Platform::Image& image) {
    Platform::Gpu& device = Stage::Current().host().gpu;
    return {device.CreateTexture(image.size, image.rgba, Platform::Mipmaps::Yes), image.size, std::nullopt};
}

const Sprite* Sprite::Resolve(const DataNode& node) {
    if (const Sprite* sprite = Find(node.AsText())) return sprite;
    node.FailUnknown("sprite", node.text, RenderSystem::Current().sprites().Names());
}

const Sprite* Sprite::Find(std::string_view name) {
    return RenderSystem::Current().sprites().Find(name);
}

}  // namespace Engine
