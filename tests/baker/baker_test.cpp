/*
 * Runs the baker program as a child process on small content folders and checks the files it
 * leaves behind. A test writes drawings and sounds below a temporary root, calls Bake, then reads
 * the index and pages back through the engine's own readers, so that what is written and what is
 * read are held against each other. Errors arrive through a file that Bake fills from the standard
 * error stream, which is why the assertions print it.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/atlas_file.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real baker on a content folder of its own.
class Baker : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the name has to be a writable string.
        std::string name = (fs::temp_directory_path() / "steepwood-baker-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(name.data()));
        // Stays empty until the folder exists. GoogleTest calls TearDown even after a failed
        // SetUp, and remove_all on an empty path removes nothing.
        root_ = name;
        Write("font.ttf", "font");
        // Logs its input to runs and copies it unchanged, so a test can compare an output's text
        // and see whether the script ran.
        Write("script", "#!/bin/sh\necho \"$1\" >> runs\ncp \"$1\" \"$2\"\n");
        fs::permissions(root_ / "script", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const fs::path& file, std::string_view text) const {
        fs::create_directories((root_ / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the baker starts.
        std::ofstream(root_ / file) << text;
    }
    std::string Read(const fs::path& file) const {
        // A file that cannot be opened reads as empty text.
        return (std::ostringstream() << std::ifstream(root_ / file).rdbuf()).str();
    }
    void Draw(const std::string& name, std::string_view attributes, std::string_view shapes) const {
        // Attributes go into the opening tag as they are, so a test can also break the XML with
        // them.
        Write("in/art/" + name + ".svg",
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, shapes));
    }
    bool Bake() const {
        // The cd comes first, so that the relative paths, errors and the script's runs file all
        // lie below the root.
        constexpr auto kCommand = "cd '{}' && STEEPWOOD_BAKE_CACHE= '{}' in out cache ./script font.ttf 2> errors";
        return std::system(fmt::format(kCommand, root_.string(), STEEPWOOD_BAKER).c_str()) == 0;
    }

    AtlasIndex Index() const { return ReadAtlasIndex(root_ / "out/atlas" / AtlasIndex::kFile); }
    glm::ivec4 Texel(const AtlasPage& page, Vec2i at) const {
        const AtlasImage image = ReadAtlasImage(root_ / "out/atlas" / page.file);
        // Texels lie row by row, hence y times the width plus x.
        const std::uint8_t* texel = &image.rgba.at(AtlasImage::kTexelBytes * (at.y * image.size.x + at.x));
        return {texel[0], texel[1], texel[2], texel[3]};
    }

    fs::path root_;
};

TEST_F(Baker, TrimsPremultipliesAndMeasuresWithYUp) {
    Draw("tree", R"(width="200" height="100" data-pivot="10 90" data-resolution="0.5")",
         R"(<rect x="40" y="20" width="80" height="20" fill="red" opacity="0.2"/>)");
    Draw("ui/frame", R"(width="30" height="30" data-border="1 2 3 4")", R"(<rect width="9" height="9" fill="blue"/>)");
    ASSERT_TRUE(Bake()) << Read("errors");

    const AtlasIndex index = Index();
    const AtlasSprite& tree = index.sprites.at(0);
    // At half resolution the 80 by 20 rectangle covers 40 by 10 texels, and a margin of 2 on each
    // side makes 44 by 14.
    EXPECT_EQ(tree.texelSize, Vec2i(44, 14));
    // With y up the rectangle spans 60 to 80 instead of 20 to 40. The 2 texels of margin are 4
    // units here, which gives 36 to 124 and 56 to 84.
    EXPECT_EQ(tree.trimmed, (Rect{{36, 56}, {124, 84}}));
    EXPECT_EQ(tree.pivot, Vec2(10, 10));
    // Opacity 0.2 gives alpha 51 of 255, and red is multiplied by it. Offset 2 is the first texel
    // inside the margin, while 1 still lies in it.
    EXPECT_EQ(Texel(index.pages[tree.page], tree.texelPosition + 2), glm::ivec4(51, 0, 0, 51));
    EXPECT_EQ(Texel(index.pages[tree.page], tree.texelPosition + 1), glm::ivec4(0));

    const AtlasSprite& frame = index.sprites.at(1);
    EXPECT_NE(frame.page, tree.page);
    // The bordered frame is not trimmed: it keeps 30 by 30 although only 9 by 9 is drawn.
    EXPECT_EQ(frame.texelSize, Vec2i(30));
    // The second and fourth values change places because y points up in the index.
    EXPECT_EQ(frame.border, Vec4(1, 4, 3, 2));
    // The sprite's edge colour continues outside it, here 4 texels beyond the corner.
    EXPECT_EQ(Texel(index.pages[frame.page], frame.texelPosition - 4), glm::ivec4(0, 0, 255, 255));
}

TEST_F(Baker, PagesCarryTheirMipmaps) {
    // Stripes one texel wide, red then blue, which the first halving turns into purple.
    std::string stripes;
    for (int x = 0; x < 64; x += 2) stripes += fmt::format(R"(<rect x="{}" width="1" height="64" fill="red"/>)", x);
    Draw("stripes", R"(width="64" height="64")", R"(<rect width="64" height="64" fill="blue"/>)" + stripes);
    ASSERT_TRUE(Bake()) << Read("errors");
    const AtlasIndex index = Index();
    const AtlasSprite& sprite = index.sprites.at(0);
    const AtlasPage& page = index.pages.at(sprite.page);

    std::vector<AtlasImage> levels;
    const int count = ReadAtlasBands(root_ / "out/atlas" / page.file, [&](int level, int top, const AtlasImage& band) {
        // The first band of a level opens its image. The size stored here has the height of that
        // band alone, so the full height is worked out from the byte count below.
        if (level == std::ssize(levels)) levels.push_back({band.size});
        // The bytes gathered so far must end where this band starts, so bands come in order
        // without gap or overlap.
        EXPECT_EQ(top * band.size.x * AtlasImage::kTexelBytes, levels.at(level).rgba.size());
        levels.at(level).rgba.insert(levels.at(level).rgba.end(), band.rgba.begin(), band.rgba.end());
    });
    // Asserted rather than expected, because the loop below indexes the levels without a bounds
    // check.
    ASSERT_EQ(count, AtlasImage::kPageLevels);
    ASSERT_EQ(levels.size(), AtlasImage::kPageLevels);
    for (int level = 0; level < count; ++level) {
        EXPECT_EQ(
            Vec2i(levels[level].size.x, levels[level].rgba.size() / AtlasImage::kTexelBytes / levels[level].size.x),
            AtlasImage::SizeAt(page.size, level));
    }
    const auto texel = [&](int level, Vec2i at) {
        const AtlasImage& image = levels.at(level);
        const std::uint8_t* found = &image.rgba.at(AtlasImage::kTexelBytes * (at.y * image.size.x + at.x));
        return glm::ivec4(found[0], found[1], found[2], found[3]);
    };
    const Vec2i middle = sprite.texelPosition + sprite.texelSize / 2;
    EXPECT_EQ(texel(0, middle), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(texel(0, middle + Vec2i(1, 0)), glm::ivec4(0, 0, 255, 255));
    // Two neighbouring columns hold one red and one blue, so each of the two channels averages
    // 127.5 and rounds to 128.
    EXPECT_EQ(texel(1, middle / 2), glm::ivec4(128, 0, 128, 255));
    EXPECT_EQ(texel(3, middle / 8), glm::ivec4(128, 0, 128, 255));
    // One texel of level 3 stands for 8 by 8 of level 0, so the white block must be large enough
    // to stay pure there.
    EXPECT_EQ(texel(3, page.white / 8), glm::ivec4(255));
}

TEST_F(Baker, OverflowsOntoFurtherPagesEachWithItsWhiteBlock) {
    // The border keeps the empty drawings at their full size, so the two cannot share a page.
    for (const char* name : {"a", "b"}) Draw(name, R"(width="2100" height="2100" data-border="1 1 1 1")", "");
    ASSERT_TRUE(Bake()) << Read("errors");
    const AtlasIndex index = Index();
    EXPECT_NE(index.sprites.at(0).page, index.sprites.at(1).page);
    for (const AtlasPage& page : index.pages) EXPECT_EQ(Texel(page, page.white), glm::ivec4(255));
}

TEST_F(Baker, FollowsChangesAndRepeatsNoWork) {
    constexpr auto kSize = R"(width="8" height="8")";
    // The leading underscore keeps this drawing out of the index, though others can refer to it.
    Draw("_parts", kSize, R"(<rect id="dot" width="8" height="8" fill="red"/>)");
    Draw("dot", kSize, R"(<use href="_parts.svg#dot"/>)");
    Draw("gone", kSize, "");
    Write("in/sound/ui/tap.sox", "tap");
    Write("in/sound/gone.abc", "tune");
    ASSERT_TRUE(Bake()) << Read("errors");

    // dot.svg itself stays as it was, so its new colour can only come from following the
    // reference.
    Draw("_parts", kSize, R"(<rect id="dot" width="8" height="8" fill="lime"/>)");
    // Once runs is deleted, its return would show that the script ran again for the unchanged
    // tap.sox.
    for (const char* file : {"in/art/gone.svg", "in/sound/gone.abc", "runs"}) fs::remove(root_ / file);
    ASSERT_TRUE(Bake()) << Read("errors");

    const AtlasIndex index = Index();
    ASSERT_EQ(index.sprites.size(), 1);
    EXPECT_EQ(Texel(index.pages[index.sprites[0].page], index.sprites[0].texelPosition), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Read("out/sound/ui/tap.ogg"), "tap");
    EXPECT_FALSE(fs::exists(root_ / "out/sound/gone.ogg"));
    EXPECT_FALSE(fs::exists(root_ / "runs"));
}

TEST_F(Baker, NamesTheFileAndTheMistakeInOneLine) {
    // The second text must occur in the message. The border fails because two opposite sides need
    // 5 + 5 = 10 of 8 units, and the last row leaves a tag unfinished.
    const std::pair<const char*, const char*> cases[] = {
        {R"(width="8")", "height"},
        {R"(width="50%" height="8")", "width"},
        {R"(width="8" height="8" data-pivot="4")", "data-pivot"},
        {R"(width="8" height="8" data-pviot="4 4")", "data-pviot"},
        {R"(width="8" height="8" data-border="5 0 5 0")", "data-border"},
        {R"(width="9000" height="8")", "data-resolution"},
        {R"(width="8" height="8"><g)", "XML"},
    };
    for (const auto& [attributes, mistake] : cases) {
        // Replaces the drawing of the row before. The shell empties errors on each run too, so the
        // count below covers one bake.
        Draw("bad", attributes, "");
        EXPECT_FALSE(Bake()) << attributes;
        EXPECT_THAT(Read("errors"), testing::AllOf(HasSubstr("art/bad.svg"), HasSubstr(mistake)));
        EXPECT_EQ(std::ranges::count(Read("errors"), '\n'), 1);
    }
}

TEST_F(Baker, FilesCutShortAreRefused) {
    ASSERT_TRUE(Bake()) << Read("errors");
    // The path is taken while the index is still whole. Even a bake without drawings has a first
    // page.
    const fs::path page = root_ / "out/atlas" / Index().pages.at(0).file;
    fs::resize_file(page, fs::file_size(page) - 1);
    EXPECT_THROW(ReadAtlasImage(page), std::runtime_error);
    fs::resize_file(root_ / "out/atlas" / AtlasIndex::kFile, 30);
    EXPECT_THROW(Index(), std::runtime_error);
}

}  // namespace
}  // namespace Engine
