#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

/// Red, green, blue and alpha bytes, top row first.
struct Image {
    Image() = default;
    explicit Image(glm::ivec2 pixels) : size(pixels), rgba(std::size_t{4} * size.x * size.y) {}

    glm::u8vec4 At(int x, int y) const;
    /// Makes the folder if need be; throws an Error on failure.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

}  // namespace Platform
