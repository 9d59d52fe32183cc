/*
 * Tests when the page for time away is offered and that its coins are paid a single time.
 */
#include "game/rewards/comeback_page.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using ComebackTest = GameTest;

TEST_F(ComebackTest, IsOfferedBeyondFourMinutesReplacesItselfAndPaysOnce) {
    Start();
    world().comebackTime.SetValue(std::chrono::minutes(4));
    EXPECT_EQ(ComebackPage::Do(world()), nullptr);

    // Exactly four minutes are not enough, while the smallest step beyond them is.
    game().PassedTime(TimeSpan(1));
    const auto first = ComebackPage::Do(world());
    const auto second = ComebackPage::Do(world());
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isValid());

    const double paid = world().coins + world().GetComebackCoin(second->ticks);
    ASSERT_GT(paid, world().coins);
    second->Claim();
    game().PassedTime(std::chrono::hours(1));
    // An hour has been added since the first claim, so a repeated payment would show.
    second->Claim();
    EXPECT_EQ(world().coins, paid);
}

}  // namespace
}  // namespace VSK
