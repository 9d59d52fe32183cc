/*
 * Turns the atlas index and the page images into bytes and back, so both directions must change
 * together. The index is text, and `VisitNumbers` sets the order of its numbers for reading and
 * writing alike. Images are chunks of raw or repeated texels: `ReadAtlasBands` checks the header
 * and then fills band after band from one `ChunkReader`, and `ReadAtlasImage` gathers the bands of
 * the full size. What the readers find wrong ends in `Refuse`, which throws.
 */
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

// An image file is a signature, a width, a height and a count of levels, and then chunks: a count of texels followed by
// that many texels, or by a single one when the count is marked as a run. Reading it is little more than copying
// memory. The chunks go through the image at its full size, row by row, and then through each smaller copy.
constexpr std::uint32_t kSignature = 0x32475053;
// The top bit of a count, which leaves 31 bits for the number. A page of 4096 by 4096 with its
// three halved copies has 22,282,240 texels, far below that bound.
constexpr std::uint32_t kRunMark = 0x80000000;
// A run takes 8 bytes, and may cost 4 more for the count of a raw chunk after it. Sixteen equal
// texels take 64 bytes raw, so a run pays from there on.
constexpr size_t kShortestRun = 16;
constexpr size_t kTexelBytes = AtlasImage::kTexelBytes;
constexpr size_t kBandRows = 32;

[[noreturn]] void Refuse(const std::filesystem::path& file) {
    throw std::runtime_error(file.string() + ": the baked file is missing or damaged; build the target 'content'");
}

// Takes the bytes in the machine's own order, as `AppendWord` puts them. A failed read shows in
// the stream's state, so callers must test `in` before they use the number.
std::uint32_t ReadWord(std::istream& in) {
    std::uint32_t word = 0;
    in.read(reinterpret_cast<char*>(&word), sizeof word);
    return word;
}

void AppendWord(std::string& out, std::uint32_t word) {
    out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// Doubles the filled part at each step, so source and target never overlap. For 20 bytes it copies
// 4, then 8, then the last 4.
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
        // A chunk may outlast the span, so `bytesLeft_` and `runTexel_` carry over to the next
        // call. Spans must hold whole texels. A run of 100 texels, 400 bytes, gives 128 to a span
        // of that size and keeps 272.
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
        // A count of zero is refused as damage, and so is a file that ends inside the chunk's
        // head.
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
    // Keeps the decimal point a point, whatever the global locale is.
    in.imbue(std::locale::classic());
    const auto read = [&in](auto&... numbers) { (in >> ... >> numbers); };

    AtlasIndex index;
    for (std::string kind; in >> kind;) {
        if (kind == "end") return index;
        if (kind == "page") {
            AtlasPage& page = index.pages.emplace_back();
            in >> std::quoted(page.file);
            // A number that cannot be read leaves the stream failed, so the next `in >> kind` ends
            // the loop and the file is refused. A file cut off before `end` goes the same way.
            VisitNumbers(page, read);
            continue;
        }
        AtlasSprite& sprite = index.sprites.emplace_back();
        in >> std::quoted(sprite.name);
        VisitNumbers(sprite, read);
        // A page must come before the sprites that name it, since the number is checked against
        // the pages read so far.
        if (kind != "sprite" || sprite.page < 0 || sprite.page >= std::ssize(index.pages)) break;
    }
    Refuse(file);
}

std::string EncodeAtlasIndex(const AtlasIndex& index) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Enough digits for each float to read back as the same value.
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
    ReadAtlasBands(file, [&](int level, int top, const AtlasImage& band) {
        // The smaller copies are still read through and checked, but not kept.
        if (level > 0) return;
        image.size = {band.size.x, top + band.size.y};
        image.rgba.insert(image.rgba.end(), band.rgba.begin(), band.rgba.end());
    });
    return image;
}

int ReadAtlasBands(const std::filesystem::path& file,
                   FunctionRef<void(int level, int top, const AtlasImage& band)> take) {
    std::ifstream in(file, std::ios::binary);
    const std::uint32_t signature = ReadWord(in);
    const int width = static_cast<int>(ReadWord(in));
    const int height = static_cast<int>(ReadWord(in));
    const int levels = static_cast<int>(ReadWord(in));
    // A word too large for an int turns negative in the cast and fails here, before any memory is
    // sized by it.
    const bool fits = width > 0 && height > 0 && std::max(width, height) <= AtlasImage::kMaxSide;
    if (!in || signature != kSignature || !fits || levels < 1 || levels > AtlasImage::kPageLevels) Refuse(file);

    ChunkReader chunks(in);
    AtlasImage band;
    for (int level = 0; level < levels; ++level) {
        const Vec2i size = AtlasImage::SizeAt({width, height}, level);
        for (int top = 0; top < size.y; top += kBandRows) {
            band.size = Vec2i(size.x, std::min<int>(kBandRows, size.y - top));
            // One buffer serves all bands, so `take` must copy what it wants to keep. At a width
            // of 4096 it holds 524,288 bytes.
            band.rgba.resize(static_cast<size_t>(size.x) * band.size.y * kTexelBytes);
            if (!chunks.Fill(band.rgba)) Refuse(file);
            take(level, top, band);
        }
    }
    // A chunk that reaches past the last level means that the header and the texels disagree.
    if (!chunks.isBetweenChunks()) Refuse(file);
    return levels;
}

std::string EncodeAtlasImage(std::span<const AtlasImage> levels) {
    const AtlasImage& full = levels.front();
    std::string out;
    AppendWord(out, kSignature);
    AppendWord(out, full.size.x);
    AppendWord(out, full.size.y);
    AppendWord(out, static_cast<std::uint32_t>(levels.size()));

    std::vector<std::uint8_t> rgba;
    for (int level = 0; const AtlasImage& image : levels) {
        if (image.size != AtlasImage::SizeAt(full.size, level++)) {
            throw std::invalid_argument("Each copy of an atlas image must be half the size of the one before");
        }
        rgba.insert(rgba.end(), image.rgba.begin(), image.rgba.end());
    }

    const auto texel = [&rgba](size_t at) { return reinterpret_cast<const char*>(&rgba[at * kTexelBytes]); };
    const auto appendChunk = [&](size_t from, size_t to, bool run) {
        // An empty chunk would be written as a count of zero, which `BeginChunk` refuses.
        if (from == to) return;
        AppendWord(out, static_cast<std::uint32_t>(to - from) | (run ? kRunMark : 0));
        out.append(texel(from), (run ? 1 : to - from) * kTexelBytes);
    };

    // Runs may go on from one level into the next, since the reader fills its bands from one stream of texels.
    const size_t count = rgba.size() / kTexelBytes;
    size_t written = 0;
    for (size_t start = 0, end = 0; start < count; start = end) {
        while (end < count && std::memcmp(texel(start), texel(end), kTexelBytes) == 0) ++end;
        // `written` stays behind, so short runs gather into one raw chunk. With 8 mixed texels and
        // then 20 equal ones, the 8 go out raw, the 20 as a run, and `written` becomes 28.
        if (end - start < kShortestRun) continue;
        appendChunk(written, start, false);
        appendChunk(start, end, true);
        written = end;
    }
    appendChunk(written, count, false);
    return out;
}

}  // namespace Engine
