#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "platform/image.h"

namespace Platform {

/// In pixels from the top left of the window, with a premultiplied colour.
struct Vertex {
    glm::vec2 position{0};
    glm::u8vec4 color{255};
    glm::vec2 uv{0};  ///< Within 0 to 1, or the whole call to Draw is refused.
};

/// Premultiplied pixels on the GPU. It must go before the Gpu that made it.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    /// Replaces a rectangle of texels, top row first.
    virtual void Update(glm::ivec2 /*corner*/, glm::ivec2 /*size*/, std::span<const std::uint8_t> /*rgba*/) {}
    /// The same for the copy halved `level` times, which the texture was made with room for. Beyond the full size, it
    /// is ignored where the texture has no such room.
    virtual void UpdateLevel(int /*level*/, glm::ivec2 /*corner*/, glm::ivec2 /*size*/,
                             std::span<const std::uint8_t> /*rgba*/) {}
    /// Makes the halved copies that are shown when it is drawn small. Later updates do not reach them. A texture that
    /// was given room for levels of the caller's needs none, and is left alone.
    virtual void MakeMipmaps() {}
};

class Gpu {
public:
    virtual ~Gpu() = default;

    /// Of the window, in pixels.
    virtual glm::ivec2 size() const = 0;
    /// False when nothing is ever shown, so that pixels need not be loaded.
    virtual bool draws() const = 0;

    /// Its texels are undefined until they are updated. With `levels` above 1 it has room, where the GPU allows, for
    /// that many copies, each half the size of the one before, for the caller to fill with UpdateLevel; MakeMipmaps
    /// then makes them where it does not.
    virtual std::unique_ptr<GpuTexture> CreateTexture(glm::ivec2 size, int levels = 1) = 0;
    virtual void Clear(glm::u8vec4 color) = 0;
    /// Triangles; without a texture they take the vertices' colours.
    virtual void Draw(const GpuTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// What was drawn since Clear; must come before Present.
    virtual Image ReadFrame() = 0;
    virtual void Present() = 0;
};

/// Draws nothing, for quick tests and for measuring the processor's share of a frame.
class NullGpu final : public Gpu {
public:
    explicit NullGpu(glm::ivec2 pixels) : size_(pixels) {}

    void Resize(glm::ivec2 pixels) { size_ = pixels; }

    glm::ivec2 size() const override { return size_; }
    bool draws() const override { return false; }
    std::unique_ptr<GpuTexture> CreateTexture(glm::ivec2, int) override { return std::make_unique<GpuTexture>(); }
    void Clear(glm::u8vec4) override {}
    void Draw(const GpuTexture*, std::span<const Vertex>, std::span<const int>) override {}
    Image ReadFrame() override { return Image(size_); }
    void Present() override {}

private:
    glm::ivec2 size_;
};

}  // namespace Platform
