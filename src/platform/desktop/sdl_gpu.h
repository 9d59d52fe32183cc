/*
 * Draws through an SDL renderer made for a window that the caller owns and must keep alive for
 * longer. Clear and Draw build up a frame, and ReadFrame has to copy it before Present shows it.
 */
#pragma once

#include "platform/desktop/sdl.h"
#include "platform/gpu.h"

namespace Platform {

class SdlGpu final : public Gpu {
public:
    SdlGpu(SDL_Window& window, bool vsync);

    glm::ivec2 size() const override;
    bool draws() const override { return true; }
    std::unique_ptr<GpuTexture> CreateTexture(glm::ivec2 size, int levels) override;
    void Clear(glm::u8vec4 color) override;
    void Draw(const GpuTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    Image ReadFrame() override;
    void Present() override { SDL_RenderPresent(renderer_.get()); }

private:
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    bool drawFailed_ = false;
};

}  // namespace Platform
