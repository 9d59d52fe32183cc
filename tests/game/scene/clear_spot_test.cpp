/*
 * Asks ClearSpot::Find one question per table row and compares its shift, and the number of
 * obstacles it covers, with those in the row. Each row gets its own finder and obstacles, so no
 * row depends on another. A row without a shift demands that Find give no answer at all.
 */
#include "game/scene/clear_spot.h"

#include <gmock/gmock.h>

namespace {

using namespace VSK;

struct Case {
    const char* name;
    ClearSpot::Question question;
    std::vector<Rect> obstacles;
    std::optional<Vec2> shift;  ///< None where it finds no spot.
    std::size_t covered = 0;
};

const Rect kUnit{{0, 0}, {1, 1}};
// A unit square can shift by -10 to 9 along each axis before it leaves this room, so a first shift
// of 12 comes back as 9.
const Rect kWide{{-10, -10}, {10, 10}};
/// Over the right half of the unit square and well below and above it.
const Rect kRightHalf{{0.5f, -1}, {3, 3}};

TEST(ClearSpot, FindsTheNearestClearSpotWithinItsRoomAndShiftsOrSaysThereIsNone) {
    const Rect aroundAll{{-2, -2}, {3, 3}};
    // Against kRightHalf alone, the unit square gets clear by 0.5 to the left or by 2 downwards,
    // where its top meets the obstacle's bottom at -1. Limits of -0.2 or -0.3 on the left rule out
    // the first, which leaves (0, -2).
    const std::vector<Case> cases{
        {"where it would go first, when that is clear",
         {.own = kUnit, .room = kWide, .first = {0.25f, 0}},
         {},
         Vec2(0.25f, 0)},
        {"just past the obstacle, on its nearest side", {.own = kUnit, .room = kWide}, {kRightHalf}, Vec2(-0.5f, 0)},
        {"past the next side, where its shifts stop it short",
         {.own = kUnit, .room = kWide, .shifts = {{-0.2f, -5}, {5, 5}}},
         {kRightHalf},
         Vec2(0, -2)},
        {"past the next side, where the room stops it short",
         {.own = kUnit, .room = {{-0.3f, -10}, {10, 10}}},
         {kRightHalf},
         Vec2(0, -2)},
        {"back into the room, from a first shift out of it",
         {.own = kUnit, .room = kWide, .first = {12, 0}},
         {},
         Vec2(9, 0)},
        {"past one obstacle and then the next",
         {.own = kUnit, .room = kWide},
         {kRightHalf, {{-3, -3}, {0.6f, -0.5f}}, {{-3, 0.5f}, {0.6f, 3}}, {{-3, -3}, {-1, 3}}},
         Vec2(-0.5f, -0.5f)},
        {"nowhere, when every spot is covered", {.own = kUnit, .room = {{-2, -2}, {3, 3}}}, {aroundAll}, std::nullopt},
        {"the spot that covers fewest, when it may cover",
         {.own = kUnit, .room = aroundAll, .mayCover = true},
         {aroundAll, {{0, 0}, {0.5f, 0.5f}}},
         Vec2(0, 0.5f),
         1},
        {"nowhere, when each spot covers one that it may never cover",
         {.own = kUnit, .room = aroundAll, .fixed = 1, .mayCover = true},
         {aroundAll},
         std::nullopt},
    };
    for (const Case& each : cases) {
        ClearSpot spot;
        spot.obstacles = each.obstacles;
        const std::optional<ClearSpot::Answer> answer = spot.Find(each.question);
        // Ends the whole test on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(answer.has_value(), each.shift.has_value()) << each.name;
        if (!answer) continue;
        EXPECT_NEAR(answer->shift.x, each.shift->x, 1e-5f) << each.name;
        EXPECT_NEAR(answer->shift.y, each.shift->y, 1e-5f) << each.name;
        EXPECT_EQ(answer->covered, each.covered) << each.name;
    }
}

}  // namespace
