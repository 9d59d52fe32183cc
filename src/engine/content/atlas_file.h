#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

namespace Engine {

/// One texture of an atlas. Texels count from its top-left corner.
struct AtlasPage {
    std::string file;  ///< Beside the index.
    Vec2i size{0};
    Vec2i white{0};  ///< The middle of an opaque white block, so that plain shapes need no texture of their own.
};

/// Where a sprite lies in the atlases. Its measures are units, one to a pixel of the drawing whatever resolution it
/// was baked at, and count from the drawing's bottom-left corner with y up.
struct AtlasSprite {
    std::string name;
    int page = 0;
    Vec2i texelPosition{0};  ///< The top-left corner of what is kept of the drawing.
    Vec2i texelSize{0};
    Vec2 size{0};  ///< Of the whole drawing.
    Rect trimmed;  ///< The part of the drawing that the texels show; the rest is transparent.
    Vec2 pivot{0};
    Vec4 border{0};  ///< The widths of the nine-slice edges: left, bottom, right, top.
};

/// All baked sprites, sorted by name, and the pages that hold them.
struct AtlasIndex {
    static constexpr const char* kFolder = "atlas";  ///< Within the baked folder.
    static constexpr const char* kFile = "index.txt";

    std::vector<AtlasPage> pages;
    std::vector<AtlasSprite> sprites;
};

/// The texels of a page: RGBA, multiplied by alpha, top row first. Sprites stay apart down to mipmap level 3.
struct AtlasImage {
    static constexpr int kMaxSide = 4096;
    static constexpr size_t kTexelBytes = 4;
    /// A page's file holds it and its copies halved down to mipmap level 3, so that they need not be made at start.
    static constexpr int kPageLevels = 4;

    /// Of the copy halved `level` times.
    static Vec2i SizeAt(Vec2i size, int level) { return glm::max(size >> level, 1); }

    Vec2i size{0};
    std::vector<std::uint8_t> rgba;
};

/// Both throw `std::runtime_error`, naming the file, when it is missing or damaged.
AtlasIndex ReadAtlasIndex(const std::filesystem::path& file);
/// The image at its full size, leaving out any smaller copies.
AtlasImage ReadAtlasImage(const std::filesystem::path& file);
/// The same, a few rows at a time, so that the whole image is never in memory, and then each smaller copy alike. A band
/// starts at the row `top` of the copy halved `level` times. Answers how many levels the file holds.
int ReadAtlasBands(const std::filesystem::path& file,
                   FunctionRef<void(int level, int top, const AtlasImage& band)> take);

/// The contents of the files that the readers read.
std::string EncodeAtlasIndex(const AtlasIndex& index);
/// An image and its smaller copies, each the size that `AtlasImage::SizeAt` gives.
std::string EncodeAtlasImage(std::span<const AtlasImage> levels);
inline std::string EncodeAtlasImage(const AtlasImage& image) {
    return EncodeAtlasImage(std::span(&image, 1));
}

}  // namespace Engine
