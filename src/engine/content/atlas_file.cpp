#include "engine/content/atlas_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <limits>
#include <optional>
#include <span>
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
constexpr size_t kBandRows = 32;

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

/// Reads an image's chunks, each a count and then that many texels, or one texel that runs for that many.
class ChunkReader {
public:
    explicit ChunkReader(std::istream& in) : in_(in) {}

    bool isBetweenChunks() const { return bytesLeft_ == 0; }

    /// False when the file ends too soon or is damaged.
    bool Fill(std::span<std::uint8_t> texels) {
        while (!texels.empty()) {
            if (bytesLeft_ == 0 && !BeginChunk()) return false;
            const size_t bytes = std::min(bytesLeft_, texels.size());
            char* const next = reinterpret_cast<char*>(texels.data());
            if (runTexel_) {
                std::memcpy(next, &*runTexel_, kTexelBytes);
                RepeatFirstTexel(next, bytes);
            } else if (!in_.read(next, static_cast<std::streamsize>(bytes))) {
                return false;
            }
            bytesLeft_ -= bytes;
            texels = texels.subspan(bytes);
        }
        return true;
    }

private:
    bool BeginChunk() {
        const std::uint32_t count = ReadWord(in_);
        runTexel_ = (count & kRunMark) != 0 ? std::optional(ReadWord(in_)) : std::nullopt;
        bytesLeft_ = (count & ~kRunMark) * kTexelBytes;
        return in_ && bytesLeft_ > 0;
    }

    std::istream& in_;
    size_t bytesLeft_ = 0;
    std::optional<std::uint32_t> runTexel_;
};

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
    AtlasImage image;
    ReadAtlasBands(file, [&](int top, const AtlasImage& band) {
        image.size = {band.size.x, top + band.size.y};
        image.rgba.insert(image.rgba.end(), band.rgba.begin(), band.rgba.end());
    });
    return image;
}

void ReadAtlasBands(const std::filesystem::path& file, FunctionRef<void(int top, const AtlasImage& band)> take) {
    std::ifstream in(file, std::ios::binary);
    const std::uint32_t signature = ReadWord(in);
    const size_t width = ReadWord(in);
    const size_t height = ReadWord(in);
    if (!in || signature != kSignature || std::max(width, height) > AtlasImage::kMaxSide) Refuse(file);

    ChunkReader chunks(in);
    AtlasImage band;
    for (size_t top = 0; top < height; top += kBandRows) {
        band.size = Vec2i(width, std::min(kBandRows, height - top));
        band.rgba.resize(width * band.size.y * kTexelBytes);
        if (!chunks.Fill(band.rgba)) Refuse(file);
        take(static_cast<int>(top), band);
    }
    if (!chunks.isBetweenChunks()) Refuse(file);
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
