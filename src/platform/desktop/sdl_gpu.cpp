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

/// SDL has no mipmaps of its own, so this reaches past it to desktop OpenGL.
void MakeGlMipmaps(SDL_Texture& texture) {
    auto* const generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    auto* const set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    SDL_GL_UnbindTexture(&texture);
}

struct SdlTexture final : GpuTexture {
    void Update(glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> rgba) override {
        if (rgba.size() < std::size_t{4} * size.x * size.y) throw std::invalid_argument("Too few pixels for a texture");
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        SDL_UpdateTexture(texture.get(), &area, rgba.data(), 4 * size.x);
    }

    void MakeMipmaps() override {
        if (canMipmap) MakeGlMipmaps(*texture);
    }

    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    bool canMipmap = false;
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

std::unique_ptr<GpuTexture> SdlGpu::CreateTexture(glm::ivec2 size) {
    auto made = std::make_unique<SdlTexture>();
    made->texture.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!made->texture) throw Error(fmt::format("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureBlendMode(made->texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(made->texture.get(), SDL_ScaleModeLinear);
    made->canMipmap = IsDesktopOpenGl(*renderer_);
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
