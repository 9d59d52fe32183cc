/*
 * Draws small squares through a headless host that really renders, reads the frame back and
 * compares single pixels with colours worked out by hand. Blending, mipmaps and separately
 * supplied levels are told apart by the colour they leave. The tests that measure pixels clear the
 * frame first, as drawing blends with what is already there.
 */
#include "platform/gpu.h"

#include <array>

#include "tests/support/stage_fixture.h"

namespace Platform {
namespace {

using Color = glm::u8vec4;

// Alpha is not compared. The channels are promoted to int, so a difference below zero does not
// wrap.
MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << fmt::format("is {} {} {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

class GpuTest : public testing::Test {
protected:
    void DrawSquare(const GpuTexture* texture, float side, Color color = Color(255), float uv = 1) {
        const std::array<Vertex, 4> corners{{{{0, 0}, color, {0, 0}},
                                             {{side, 0}, color, {uv, 0}},
                                             {{side, side}, color, {uv, uv}},
                                             {{0, side}, color, {0, uv}}}};
        gpu.Draw(texture, corners, std::array{0, 1, 2, 0, 2, 3});
    }

    LogRecorder log;
    HeadlessHost headless{{.size = {32, 64}, .draws = true}};
    Gpu& gpu = headless.host().gpu;
};

TEST_F(GpuTest, BlendsPremultipliedColoursFromTheTopLeft) {
    const auto halfRed = gpu.CreateTexture({1, 1});
    halfRed->Update({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{128, 0, 0, 128});
    gpu.Clear({0, 0, 200, 255});
    DrawSquare(halfRed.get(), 16);
    DrawSquare(nullptr, 8, {0, 100, 0, 0});

    const Image frame = gpu.ReadFrame();
    ASSERT_EQ(frame.size, glm::ivec2(32, 64));
    // The red is already multiplied by its alpha: 128 is added as it is, and the blue keeps
    // 127/255 of 200, about 100.
    EXPECT_THAT(frame.At(12, 12), IsRgb(128, 0, 100));
    // Alpha 0 takes nothing away from what lies beneath, so the green is purely added.
    EXPECT_THAT(frame.At(4, 4), IsRgb(128, 100, 100));
    // In a picture turned upside down this pixel would lie inside the red square.
    EXPECT_THAT(frame.At(12, 52), IsRgb(0, 0, 200));
    EXPECT_EQ(frame.At(12, 12).a, 255);
}

TEST_F(GpuTest, MipmapsAverageFineDetailAndFollowUpdates) {
    // A white line in every fourth row, which sampling without mipmaps misses altogether at an eighth of the size.
    constexpr int kSide = 64;
    Image lines({kSide, kSide});
    for (int y = 1; y < kSide; y += 4) std::fill_n(&lines.rgba[4 * kSide * y], 4 * kSide, 255);
    const auto shrunk = [&](const GpuTexture& texture) {
        gpu.Clear({0, 0, 0, 255});
        DrawSquare(&texture, kSide / 8.0f);
        return gpu.ReadFrame().At(4, 4);
    };

    const auto texture = gpu.CreateTexture(lines.size);
    texture->Update({0, 0}, lines.size, lines.rgba);
    // Each pixel is sampled between rows 3 and 4 of its eight, both black, as the white rows are 1
    // and 5.
    EXPECT_THAT(shrunk(*texture), IsRgb(0, 0, 0));
    texture->MakeMipmaps();
    // One row in four is white, and 255 / 4 is about 64.
    EXPECT_THAT(shrunk(*texture), IsRgb(64, 64, 64));

    texture->Update({16, 16}, {32, 32}, std::vector<std::uint8_t>(4 * 32 * 32, 200));
    texture->MakeMipmaps();
    EXPECT_THAT(shrunk(*texture), IsRgb(200, 200, 200));
    // The update covers texels 16 to 47, which are pixels 2 to 5 at this size, so the corner keeps
    // the old average.
    EXPECT_THAT(gpu.ReadFrame().At(0, 0), IsRgb(64, 64, 64));
}

TEST_F(GpuTest, LevelsGivenWithTheTextureAreShownWhenItIsDrawnSmall) {
    // Each level a colour of its own, so that what is drawn tells which levels were sampled.
    constexpr int kSide = 64;
    constexpr std::array<std::uint8_t, 4> kLevelGrey{0, 60, 120, 240};
    const auto texture = gpu.CreateTexture({kSide, kSide}, 4);
    for (int level = 0; level < 4; ++level) {
        const int side = kSide >> level;
        texture->UpdateLevel(level, {0, 0}, {side, side},
                             std::vector<std::uint8_t>(4 * side * side, kLevelGrey.at(level)));
    }
    const auto drawn = [&](float side) {
        gpu.Clear({0, 0, 0, 255});
        DrawSquare(texture.get(), side);
        return gpu.ReadFrame().At(0, 0);
    };
    EXPECT_THAT(drawn(kSide), IsRgb(0, 0, 0));
    // An eighth of the size leans, as the bias asks, halfway from the smallest level to the one before.
    EXPECT_THAT(drawn(kSide / 8.0f), IsRgb(180, 180, 180));

    // A later update of one level reaches only that level.
    texture->UpdateLevel(3, {0, 0}, {8, 8}, std::vector<std::uint8_t>(4 * 8 * 8, 100));
    // Level 2 still holds 120, so halfway to the new 100 is 110.
    EXPECT_THAT(drawn(kSide / 8.0f), IsRgb(110, 110, 110));
    texture->Update({0, 0}, {kSide, kSide}, std::vector<std::uint8_t>(4 * kSide * kSide, 255));
    EXPECT_THAT(drawn(kSide), IsRgb(255, 255, 255));
    // Update writes level 0 alone and leaves the smaller levels as they were given.
    EXPECT_THAT(drawn(kSide / 8.0f), IsRgb(110, 110, 110));
}

TEST_F(GpuTest, RefusedTrianglesAreReportedOnce) {
    const auto texture = gpu.CreateTexture({1, 1});
    texture->Update({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{});
    // Texture coordinates of 2 lie beyond the texture's edge at 1. The second, identical call must
    // add no second error.
    DrawSquare(texture.get(), 8, Color(255), 2);
    DrawSquare(texture.get(), 8, Color(255), 2);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot draw")));
}

}  // namespace
}  // namespace Platform
