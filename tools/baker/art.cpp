/*
 * Bakes drawings into two atlases that share one index. Each source is rasterized into the cache,
 * then read back, cut out, packed and described, and the pages are written next to the index. A
 * stamp in the output folder lets a run whose sources are unchanged end early, so it is removed
 * first and written last.
 */
#include "baker/art.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "baker/drawing.h"
#include "baker/packer.h"

namespace Baker {
namespace {

using Engine::AtlasIndex;
using Engine::AtlasSprite;
using Engine::Vec2;

/// To be raised whenever `Rasterize` or the image file changes, since the cache outlives the baker.
constexpr const char* kRecipe = "art 2";

/// Holds the fingerprint of the sources that the atlases were made from.
constexpr const char* kStampFile = "stamp.txt";

/// What is drawn together lies together, so that the world and the interface each take few draw calls.
std::string_view AtlasOf(std::string_view name) {
    // Names have no extension, so "shop/coin_icon" matches by its ending. Whatever matches nothing
    // goes to the world.
    const bool interface =
        name.starts_with("ui/") || name.starts_with("icons/") || name.starts_with("cups/") || name.ends_with("_icon");
    return interface ? "interface" : "world";
}

// A drawing with a border is kept whole, because its border is measured from the edges of the full
// drawing. Others lose their transparent margins.
Cutout CutOut(const Source& source) {
    Engine::AtlasImage image = Engine::ReadAtlasImage(source.cached);
    if (Drawing(source.text).border == Engine::Vec4{0}) return Trim(std::move(image));
    // Copied first, since the image is moved from before `.size` is set.
    const Engine::Vec2i size = image.size;
    return {.image = std::move(image), .size = size};
}

AtlasSprite Describe(const Source& source, const Cutout& cutout, const Packing::Place& place, int firstPage) {
    const Drawing drawing(source.text);
    // Turns texels counted down from the top into units counted up from the bottom. With 100 by 50
    // texels for a drawing of 50 by 25, texel (20, 10) becomes (10, 20).
    const auto toUnits = [&](int x, int y) {
        return Vec2(x, cutout.image.size.y - y) * drawing.size / Vec2(cutout.image.size);
    };
    const Engine::Vec2i to = cutout.from + cutout.size;
    return {.name = source.name,
            .page = firstPage + place.page,
            .texelPosition = place.position,
            .texelSize = cutout.size,
            .size = drawing.size,
            .trimmed = {toUnits(cutout.from.x, to.y), toUnits(to.x, cutout.from.y)},
            .pivot = drawing.pivot,
            .border = drawing.border};
}

void BakeAtlas(std::string_view atlas, std::vector<Source> sources, const Path& output, AtlasIndex& index) {
    std::erase_if(sources, [atlas](const Source& source) { return AtlasOf(source.name) != atlas; });
    std::vector<Cutout> cutouts(sources.size());
    std::ranges::transform(sources, cutouts.begin(), CutOut);
    const Packing packing = Pack(cutouts);

    // Must come before the pages are added: `index.pages.size()` is still the number of this
    // atlas's first page. After two interface pages, a sprite on "world-0.page" gets page 2.
    for (size_t i = 0; i < sources.size(); ++i) {
        index.sprites.push_back(
            Describe(sources[i], cutouts[i], packing.places[i], static_cast<int>(index.pages.size())));
    }
    for (int number = 0; const Packing::Page& page : packing.pages) {
        const std::string file = fmt::format("{}-{}.page", atlas, number++);
        WriteFile(output / file, Engine::EncodeAtlasImage(MipLevels(page.image)));
        index.pages.push_back({file, page.image.size, page.white});
    }
}

}  // namespace

void BakeArt(const Path& folder, const Path& output, const Path& cache) {
    const std::vector<Source> sources = FindSources(folder, {".svg"}, cache, kRecipe);
    std::string inputs;
    // The cache key does not cover the name, so the name is added to make a renamed file count as
    // a change.
    for (const Source& source : sources) inputs += source.name + source.cached.filename().string();
    const Path stamp = output / kStampFile;
    if (std::filesystem::exists(stamp) && ReadFile(stamp) == Fingerprint(inputs)) return;

    FillCache(sources, [](const Source& source) { return Engine::EncodeAtlasImage(Rasterize(source)); });

    // A bake that breaks off from here on leaves no stamp, so the next one starts again.
    std::filesystem::remove(stamp);
    AtlasIndex index;
    for (const std::string_view atlas : {"interface", "world"}) BakeAtlas(atlas, sources, output, index);
    std::ranges::sort(index.sprites, {}, &AtlasSprite::name);
    WriteFile(output / AtlasIndex::kFile, Engine::EncodeAtlasIndex(index));

    std::set<Path> written{output / AtlasIndex::kFile};
    for (const Engine::AtlasPage& page : index.pages) written.insert(output / page.file);
    RemoveAllBut(output, written);
    // Comes after the clean-up, which would delete the stamp as it is not in `written`.
    WriteFile(stamp, Fingerprint(inputs));
}

}  // namespace Baker
