/*
 * Checks transforms, rectangles, number conversions, curves, colours, gradients and random
 * numbers, with emphasis on degenerate input such as zero scales, NaN and empty ranges.
 */
#include "engine/core/math.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

TEST(Affine, ComposesInnerFirstAndInverts) {
    // The right factor applies first: (0, 1) moves to (1, 1), scales to (2, 3), turns to (-3, 2)
    // and moves to (7, 2).
    const Affine both = Affine::From({10, 0}, kPi / 2, {2, 3}) * Affine::From({1, 0}, 0, {1, 1});
    EXPECT_LT(glm::distance(both.Apply({0, 1}), Vec2{7, 2}), 1e-5);
    EXPECT_LT(glm::distance(both.Inverse().Apply({7, 2}), Vec2{0, 1}), 1e-5);
    // A scale of zero has no inverse; the result must be zero and not infinity or NaN.
    EXPECT_EQ(Affine::From({1, 1}, 0, {0, 1}).Inverse().Apply({5, 5}), Vec2(0));
}

TEST(Rect, RectanglesApartShareNoArea) {
    const Rect rect{{0, 0}, {2, 2}};
    EXPECT_EQ(rect.Intersection({{1, -1}, {3, 1}}), (Rect{{1, 0}, {2, 1}}));
    EXPECT_EQ(rect.Intersection({{5, 5}, {6, 6}}).Size(), Vec2(0));
    // Sharing just the edge at x = 2 is no overlap.
    EXPECT_FALSE(rect.Overlaps({{2, 0}, {3, 2}}));
}

TEST(Math, ConversionsAreDefinedForEveryNumber) {
    EXPECT_EQ(SaturatingCast<int>(-2.9), -2);
    EXPECT_EQ(SaturatingCast<int>(1e30), std::numeric_limits<int>::max());
    // 2^63 is one more than the largest int64, where a plain cast would be undefined.
    EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(MoveTowards(Vec2{1, 1}, Vec2{1, 1}, 0), Vec2(1, 1));
}

TEST(Curve, InterpolatesAndWraps) {
    using enum Curve::Wrap;
    struct Case {
        Curve::Wrap wrap;
        float time;
        float value;
    };
    const Case cases[] = {{Clamp, 1.5f, 5}, {Clamp, 2.25f, 15}, {Clamp, 0, 0},       {Clamp, 9, 30},
                          {Loop, 3.5f, 5},  {Loop, -0.5f, 5},   {PingPong, 4.5f, 5}, {PingPong, 0.5f, 5}};
    // The keys are out of order on purpose. Sorted, they span 1 to 3, so Loop takes 3.5 back by 2
    // to 1.5, halfway from 0 to 10, and PingPong mirrors 4.5 to the same place.
    Curve curve = Curve::Through({{3, 30}, {1, 0}, {2, 10}});
    for (const Case& c : cases) {
        curve.wrap = c.wrap;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4) << c.time;
    }
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 32).Evaluate(0.25f), 5);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, SmoothNeverOvershoots) {
    const Curve curve = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}, {2, 0}});
    for (int i = 0; i <= 200; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.00001f);
}

TEST(Color, ParsesHexAndSurvivesHsv) {
    EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::Parse("#00FF0033"), (Color{0, 1, 0, 0.2f}));
    // "#-10000" has the right length, so a parser that accepts signs would let it through.
    for (const char* text : {"", "f00", "#f000", "#12345g", "#-10000"}) EXPECT_FALSE(Color::Parse(text)) << text;

    for (const Color color : {Color{0.9f, 0.1f, 0.4f}, {0.2f, 0.7f, 0.3f}, {0.3f, 0.1f, 0.8f}, {0.5f, 0.5f, 0.5f}}) {
        const Color back = Color::FromHsv(color.ToHsv());
        EXPECT_LT(glm::distance(Vec3{back.r, back.g, back.b}, Vec3{color.r, color.g, color.b}), 1e-5);
    }
}

TEST(Gradient, BlendsBetweenStopsAndHoldsBeyondThem) {
    const Gradient gradient({{1, {1, 0, 0, 0}}, {0.5f, {0, 0, 1, 1}}});
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(gradient.Evaluate(2), (Color{1, 0, 0, 0}));
}

TEST(Random, CoversItsRangeAndRepeatsItsSeed) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
    // Pins the exact sequence: another generator or another mapping to the range fails here.
    EXPECT_EQ(Random(0).Range(0, 1 << 16), 0xcdaf);
    // This range is wider than an int can count, so its width must not be computed as an int.
    EXPECT_LT(random.Range(std::numeric_limits<int>::min(), 1), 1);
}

}  // namespace
}  // namespace Engine
