/*
 * Checks the small helpers for easing, rounding, shuffling, digits and dates by fixed inputs and
 * results.
 */
#include "utility/extensions.h"

#include "tests/support/stage_fixture.h"

namespace {

using namespace Extensions;
using Engine::Vec2;
using ExtensionsTest = StageTest;

TEST_F(ExtensionsTest, MoveValueEasesButNoFasterThanItsSpeed) {
    // Half of the way to 10 is 5, well under the limit of 100. Below, half of the way to -10 would
    // be 5 and is cut to 2.
    EXPECT_FLOAT_EQ(MoveValue(0.0f, 10.0f, 100, 0.5f), 5);
    EXPECT_FLOAT_EQ(MoveValue(0.0f, -10.0f, 2, 0.5f), -2);
    // The limit holds for the length, not for each axis: the way is 50 long, so a step of 5 is a
    // tenth of it, (3, 4).
    EXPECT_LT(glm::distance(MoveValue(Vec2(0), Vec2(30, 40), 5, 1), Vec2(3, 4)), 1e-4);
    EXPECT_EQ(MoveValue(Vec2(1), Vec2(1), 5, 1), Vec2(1));
    // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
    EXPECT_EQ(Round(2.5f, 1), 2);
    EXPECT_EQ(Round(3.5f, 1), 4);
}

TEST_F(ExtensionsTest, ShuffleReordersACopy) {
    const std::vector numbers{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector shuffled = Shuffle(numbers);
    EXPECT_NE(shuffled, numbers);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(numbers));
    EXPECT_THROW(Extensions::Random(std::vector<int>()), std::exception);
}

TEST_F(ExtensionsTest, DigitsAndDatesConvertBothWays) {
    EXPECT_EQ(FaNum("a09"), "a۰۹");
    EXPECT_EQ(EnNum("a۰۹"), "a09");
    EXPECT_EQ(ToIso8601(UTCToDateTime("2030-05-21 09:08:07")), "2030-05-21T09:08:07.0000000Z");
    EXPECT_EQ(ParseIso8601("2030-05-21T11:08:07+02:00"), UTCToDateTime("2030-05-21 09:08:07"));
    for (const char* text : {"", "2030-02-30 09:08:07", "2030-05-21 9"}) EXPECT_EQ(UTCToDateTime(text), kZeroDateTime);
    // Takes what the bad dates may have logged, since an error left over fails the test.
    log.TakeErrors();
}

}  // namespace
