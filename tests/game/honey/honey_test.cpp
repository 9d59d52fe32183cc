/*
 * Claims honey three times within one wait, the last through ClaimAd, and expects a single payout,
 * then a ready pot with the same count after an hour away.
 */
#include "game/honey/honey.h"

#include "game/plant/plant.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using HoneyTest = GameTest;

TEST_F(HoneyTest, PaysOnceForEachWait) {
    Start();
    Build("mint");
    auto& honey = Build<Honey>("honey");
    Tick();
    // Worked out before claiming: half the total tea price for each unit of count, so a total of
    // 10 and a count of 3 give 15.
    const double worth = world().GetTeaTotalPrice() / 2 * honey.count;
    const double before = world().coins;

    honey.Claim();
    honey.Claim();
    honey.ClaimAd();
    EXPECT_DOUBLE_EQ(world().coins, before + worth);
    Tick();
    EXPECT_FALSE(honey.ready);

    const int jars = honey.count;
    Restart(3600);
    Tick();
    EXPECT_TRUE(world().GetEntity<Honey>()->ready);
    EXPECT_EQ(world().GetEntity<Honey>()->count, jars);
}

}  // namespace
}  // namespace VSK
