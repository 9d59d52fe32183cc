#include "engine/content/atlas_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

// An image file is a signature, a width and a height, and then chunks: a count of texels followed by that many texels,
// or by a single one when the count is marked as a run. Reading it is little more than copying memory.
constexpr std::uint32_t kSignature = 0x31475053;
constexpr std::uint32_t kRunMark = 0x80000000;
constexpr size_t kShortestRun = 16;
constexpr size_t kTexelBytes = AtlasImage::kTexelBytes;

[[noreturn]] void Refuse(const std::filesystem::path& file) {
    throw std::runtime_error(file.string() + ": the baked file is missing or damaged; build the target 'content'");
}

std::uint32_t ReadWord(std::istream& in) {
    std::uint32_t word = 0;
    in.read(reinterpret_cast<char*>(&word), sizeof word);
    return word;
}

void AppendWord(std::string& out, std::uint32_t word) {
    out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

void RepeatFirstTexel(char* texels, size_t bytes) {
    for (size_t done = kTexelBytes; done < bytes; done *= 2) {
        std::memcpy(texels + done, texels, std::min(done, bytes - done));
    }
}

/// Hands the numbers of a line of the index, in their order, to `visit`.
void VisitNumbers(auto& page, const auto& visit)
    requires requires { page.white; }
{
    visit(page.size.x, page.size.y, page.white.x, page.white.y);
}

void VisitNumbers(auto& sprite, const auto& visit)
    requires requires { sprite.pivot; }
{
    visit(sprite.page, sprite.texelPosition.x, sprite.texelPosition.y, sprite.texelSize.x, sprite.texelSize.y,
          sprite.size.x, sprite.size.y, sprite.trimmed.min.x, sprite.trimmed.min.y, sprite.trimmed.max.x,
          sprite.trimmed.max.y, sprite.pivot.x, sprite.pivot.y, sprite.border.x, sprite.border.y, sprite.border.z,
          sprite.border.w);
}

}  // namespace

AtlasIndex ReadAtlasIndex(const std::filesystem::path& file) {
    std::ifstream in(file);
    in.imbue(std::locale::classic());
    const auto read = [&in](auto&... numbers) { (in >> ... >> numbers); };

    AtlasIndex index;
    for (std::string kind; in >> kind;) {
        if (kind == "end") return index;
        if (kind == "page") {
            AtlasPage& page = index.pages.emplace_back();
            in >> std::quoted(page.file);
            VisitNumbers(page, read);
            continue;
        }
        AtlasSprite& sprite = index.sprites.emplace_back();
        in >> std::quoted(sprite.name);
        VisitNumbers(sprite, read);
        if (kind != "sprite" || sprite.page < 0 || sprite.page >= std::ssize(index.pages)) break;
    }
    Refuse(file);
}

std::string EncodeAtlasIndex(const AtlasIndex& index) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(std::numeric_limits<float>::max_digits10);
    const auto write = [&out](auto... numbers) { ((out << ' ' << numbers), ...) << '\n'; };

    for (const AtlasPage& page : index.pages) {
        out << "page " << std::quoted(page.file);
        VisitNumbers(page, write);
    }
    for (const AtlasSprite& sprite : index.sprites) {
        out << "sprite " << std::quoted(sprite.name);
        VisitNumbers(sprite, write);
    }
    out << "end\n";
    return out.str();
}

AtlasImage ReadAtlasImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::uint32_t signature = ReadWord(in);
    const size_t width = ReadWord(in);
    const size_t height = ReadWord(in);
    if (!in || signature != kSignature || std::max(width, height) > AtlasImage::kMaxSide) Refuse(file);

    AtlasImage image{Vec2i(width, height), std::vector<std::uint8_t>(width * height * kTexelBytes)};
    char* next = reinterpret_cast<char*>(image.rgba.data());
    for (size_t left = image.rgba.size(); left > 0;) {
        const std::uint32_t count = ReadWord(in);
        const bool run = (count & kRunMark) != 0;
        const size_t bytes = (count & ~kRunMark) * kTexelBytes;
        if (bytes == 0 || bytes > left) Refuse(file);
        if (!in.read(next, static_cast<std::streamsize>(run ? kTexelBytes : bytes))) Refuse(file);
        if (run) RepeatFirstTexel(next, bytes);
        next += bytes;
        left -= bytes;
    }
    return image;
}

std::string EncodeAtlasImage(const AtlasImage& image) {
    std::string out;
    AppendWord(out, kSignature);
    AppendWord(out, image.size.x);
    AppendWord(out, image.size.y);

    const auto texel = [&image](size_t at) { return reinterpret_cast<const char*>(&image.rgba[at * kTexelBytes]); };
    const auto appendChunk = [&](size_t from, size_t to, bool run) {
        if (from == to) return;
        AppendWord(out, static_cast<std::uint32_t>(to - from) | (run ? kRunMark : 0));
        out.append(texel(from), (run ? 1 : to - from) * kTexelBytes);
    };

    const size_t count = image.rgba.size() / kTexelBytes;
    size_t written = 0;
    for (size_t start = 0, end = 0; start < count; start = end) {
        while (end < count && std::memcmp(texel(start), texel(end), kTexelBytes) == 0) ++end;
        if (end - start < kShortestRun) continue;
        appendChunk(written, start, false);
        appendChunk(start, end, true);
        written = end;
    }
    appendChunk(written, count, false);
    return out;
}

}  // namespace Engine
