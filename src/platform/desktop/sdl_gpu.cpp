#include "platform/desktop/sdl_gpu.h"

#include <string_view>
#include <utility>

#include <SDL_opengl.h>
#include <fmt/format.h>

#include "platform/error.h"
#include "platform/log.h"

namespace Platform {

namespace {

/// The atlases are padded for this many halvings.
constexpr int kSmallestMipLevel = 3;
/// Leans towards the larger level, which keeps outlines crisp.
constexpr float kMipBias = -0.5f;

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

template <class Signature>
Signature* GlFunction(const char* name) {
    return reinterpret_cast<Signature*>(SDL_GL_GetProcAddress(name));
}

bool IsDesktopOpenGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

/// SDL has no mipmaps of its own, so these reach past it to desktop OpenGL, with the texture bound.
void UseMipmaps(int smallestLevel) {
    auto* const set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(smallestLevel));
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
}

void MakeGlMipmaps(SDL_Texture& texture) {
    auto* const generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    if (!generate || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    UseMipmaps(kSmallestMipLevel);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(&texture);
}

using TexImage = void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
using TexSubImage = void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);

/// Gives a texture that SDL made its true size, and room for its smaller copies, which the caller fills.
bool GiveLevels(SDL_Texture& texture, glm::ivec2 size, int levels) {
    auto* const image = GlFunction<TexImage>("glTexImage2D");
    if (!image || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return false;
    UseMipmaps(levels - 1);
    for (int level = 0; level < levels; ++level) {
        const glm::ivec2 side = glm::max(size >> level, 1);
        image(GL_TEXTURE_2D, level, GL_RGBA8, side.x, side.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    SDL_GL_UnbindTexture(&texture);
    return true;
}

void CheckLength(std::span<const std::uint8_t> rgba, glm::ivec2 size) {
    if (rgba.size() < std::size_t{4} * size.x * size.y) throw std::invalid_argument("Too few pixels for a texture");
}

struct SdlTexture final : GpuTexture {
    void Update(glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> rgba) override {
        CheckLength(rgba, size);
        if (levels > 1) return UpdateLevel(0, corner, size, rgba);
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        SDL_UpdateTexture(texture.get(), &area, rgba.data(), 4 * size.x);
    }

    void UpdateLevel(int level, glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> rgba) override {
        if (levels == 1) {
            if (level == 0) Update(corner, size, rgba);
            return;
        }
        CheckLength(rgba, size);
        auto* const store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
        auto* const subImage = GlFunction<TexSubImage>("glTexSubImage2D");
        if (level >= levels || !store || !subImage || SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0) return;
        // SDL leaves the row length of its last update behind.
        store(GL_UNPACK_ROW_LENGTH, size.x);
        store(GL_UNPACK_ALIGNMENT, 4);
        subImage(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        SDL_GL_UnbindTexture(texture.get());
    }

    void MakeMipmaps() override {
        if (canMipmap && levels == 1) MakeGlMipmaps(*texture);
    }

    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    bool canMipmap = false;
    /// Above 1, the texture is as large as OpenGL was told and SDL was not, and the caller fills every level.
    int levels = 1;
};

}  // namespace

SdlGpu::SdlGpu(SDL_Window& window, bool vsync)
    : renderer_(SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!renderer_) throw Error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    if (SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlending()) != 0) {
        throw Error("Cannot draw in the window: OpenGL is not available");
    }
}

glm::ivec2 SdlGpu::size() const {
    glm::ivec2 pixels{0};
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
    return pixels;
}

std::unique_ptr<GpuTexture> SdlGpu::CreateTexture(glm::ivec2 size, int levels) {
    auto made = std::make_unique<SdlTexture>();
    made->canMipmap = IsDesktopOpenGl(*renderer_);
    // SDL would fill a texture of the full size, and the driver would throw it away to make room for the levels. So
    // SDL makes a tiny one, which OpenGL then resizes: where textures may have any size, SDL hands texture
    // coordinates on as they are, and draws it the same. The texels then go to OpenGL too, since SDL refuses updates
    // beyond the size that it knows.
    const bool withLevels =
        made->canMipmap && levels > 1 && SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
    const glm::ivec2 sdlSize = withLevels ? glm::ivec2(1) : size;
    made->texture.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sdlSize.x, sdlSize.y));
    if (!made->texture) throw Error(fmt::format("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureBlendMode(made->texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(made->texture.get(), SDL_ScaleModeLinear);
    if (!withLevels) return made;
    if (!GiveLevels(*made->texture, size, levels)) {
        throw Error(fmt::format("Cannot make a {}x{} texture with mipmaps: {}", size.x, size.y, SDL_GetError()));
    }
    made->levels = levels;
    return made;
}

void SdlGpu::Clear(glm::u8vec4 color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
}

void SdlGpu::Draw(const GpuTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    const Vertex& first = vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_Texture* image = texture ? static_cast<const SdlTexture*>(texture)->texture.get() : nullptr;
    const int result = SDL_RenderGeometryRaw(renderer_.get(), image, &first.position.x, kStride,
                                             reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                                             kStride, static_cast<int>(vertices.size()), indices.data(),
                                             static_cast<int>(indices.size()), sizeof(int));
    // Said once, since every later frame is likely to fail alike.
    if (result != 0 && !std::exchange(drawFailed_, true)) Log::Error("Cannot draw: {}", SDL_GetError());
}

Image SdlGpu::ReadFrame() {
    Image frame(size());
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), 4 * frame.size.x)) {
        throw Error(fmt::format("Cannot read the frame back: {}", SDL_GetError()));
    }
    return frame;
}

}  // namespace Platform
