/*
 * Reads single pixels from an Image and writes whole ones out as PNG.
 */
#include "platform/image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/desktop/sdl.h"
#include "platform/error.h"

namespace Platform {

// In an image 10 wide, (3, 2) starts at byte 92. Only the byte index is checked, so x must be
// below the width.
glm::u8vec4 Image::At(int x, int y) const {
    const std::size_t at = 4 * (static_cast<std::size_t>(y) * size.x + x);
    return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const SdlSurface surface = SurfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Platform
