/*
 * Tests how a day of missions is drawn, counted, claimed, saved and replaced. Most tests open a
 * day by raising the roadmap to the unlock point and ticking once, then act on the missions and
 * compare gems, badge or analytics events. Claims build on each other: a mission is completed,
 * then claimed, and the day's own rewards pay only after that.
 */
#include "game/missions/daily_missions.h"

#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "game/flagger/flagger.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/turbine/turbine.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class DailyMissionsTest : public GameTest {
protected:
    DailyMissions& day() const { return *world().dailyMissions; }

    void StartADay() {
        Start();
        world().roadmap->progress.SetValue(day().config().unlockAt);
        Tick();
    }

    // Finds a mission of the current day by its key. It throws if the day did not draw that
    // mission, and the reference cast throws if the mission is not one that counts progress.
    ProgressMission& Counting(std::string_view key) const {
        for (const auto& mission : day().missions) {
            if (mission->config().key() == key) return dynamic_cast<ProgressMission&>(*mission);
        }
        throw std::out_of_range("no such mission today");
    }
};

TEST_F(DailyMissionsTest, AnUpgradeCountsOnlyForItsOwnKind) {
    StartADay();
    world().coins.SetValue(1e9);
    ASSERT_TRUE(Build<Plant>("mint").TryUpgrade());
    EXPECT_EQ(Counting("upgrade_plants").progress, 1);
    EXPECT_EQ(Counting("upgrade_turbines").progress, 0);
    ASSERT_TRUE(Build<Turbine>("mushroom").TryUpgrade());
    // The counts are read again after a restart, so they have to come back from the save.
    Restart();
    EXPECT_EQ(Counting("upgrade_plants").progress, 1);
    EXPECT_EQ(Counting("upgrade_turbines").progress, 1);
}

TEST_F(DailyMissionsTest, AnUnclaimedMissionTakesItsBadgeWithItsDay) {
    StartADay();
    const auto badge = world().GetFlaggerState("daily_missions");
    for (const auto& mission : day().missions.value()) mission->Complete();
    EXPECT_TRUE(badge->state);

    // The next day's missions are others.
    world().roadmap->progress.SetValue(15);
    // The second call hits a day that has already run out, with the largest count an int can hold.
    // The time left must not wrap around: the Tick() then opens a new day and uses one tick of it,
    // so at 30 ticks a second 2,591,999 of 2,592,000 remain.
    day().PassedTicks(std::numeric_limits<int>::max());
    day().PassedTicks(std::numeric_limits<int>::max());
    Tick();
    EXPECT_FALSE(badge->state);
    EXPECT_EQ(day().leftTime, game().TimeToTick(std::chrono::days(1)) - 1);
}

TEST_F(DailyMissionsTest, TheDaysRewardsNeedEveryClaimAndPayOnce) {
    StartADay();
    for (const auto& mission : day().missions.value()) mission->Complete();
    const double gemsAtFirst = game().gems;
    day().ClaimRewards();
    EXPECT_EQ(game().gems, gemsAtFirst);

    for (const auto& mission : day().missions.value()) mission->Claim();
    // Read after the missions are claimed, so that whatever those claims pay is not mistaken for
    // the day's prize.
    const double gems = game().gems;
    const double prize = (*std::ranges::find(day().rewards, RewardType::Gem, &Reward::type))->amount;
    day().ClaimRewards();
    // The restart between two claims shows that the claimed state is saved with the day.
    Restart();
    day().ClaimRewards();
    EXPECT_EQ(game().gems, gems + prize);
}

TEST_F(DailyMissionsTest, ADayWithoutMissionsPaysNothing) {
    Start();
    // With no missions, "every mission is claimed" holds trivially, so an empty day needs its own
    // refusal even though it has a reward.
    day().LoadData({.leftTime = 100, .rewards = {0}});
    const double gems = game().gems;
    EXPECT_FALSE(day().canClaim);
    day().ClaimRewards();
    EXPECT_EQ(game().gems, gems);
}

TEST_F(DailyMissionsTest, APoolWithNothingToDrawAtTheUnlockIsAContentError) {
    // The wildcard takes in the one mission there is, but that opens at 9 and the day at 4.
    EXPECT_THAT(ErrorOf("components: [{DailyMissionsConfig: {unlockAt: 4, missions: ['*']}}]\n"
                        "children: [{name: later, components: [SellTeaMissionConfig], unlockAt: 9, target: 5}]"),
                HasSubstr("no mission can be drawn at unlockAt 4"));
}

TEST_F(DailyMissionsTest, ADayDrawsOnlyWhatTheRoadmapHasReachedAndOneRewardOfEachType) {
    StartADay();
    const int progress = day().config().unlockAt + 2;
    world().roadmap->progress.SetValue(progress);
    for (int draw = 0; draw < 20; ++draw) {
        day().Generate();
        std::set<std::string> keys;
        for (const auto& mission : day().missions) {
            EXPECT_LE(mission->config().unlockAt, progress) << mission->config().key();
            keys.insert(mission->config().key());
        }
        // A set drops repeats, so its size equals pick only if no mission was drawn twice. The
        // types of the rewards are checked in the same way.
        EXPECT_EQ(std::ssize(keys), day().config().pick);
        std::set<RewardType> types;
        for (const Reward* reward : day().rewards) types.insert(reward->type);
        EXPECT_EQ(std::ssize(types), day().rewards.Count());
        EXPECT_EQ(day().rewards.Count(), day().config().rewardsCount);
    }

    for (const auto& mission : day().missions.value()) {
        mission->Complete();
        mission->Claim();
    }
    day().ClaimRewards();
    const auto events = AnalyticsEvents();
    // Compares whole strings, so the detail events, which go on after a colon, are not counted
    // here.
    EXPECT_EQ(std::ranges::count(events, "page_dailyMission:dailyMission_collect_all"), 1);
    const auto isDetail = [](const std::string& event) {
        return event.starts_with("page_dailyMission:dailyMission_collect_all:");
    };
    EXPECT_EQ(std::ranges::count_if(events, isDetail), day().rewards.Count());
    for (const Reward* reward : day().rewards) {
        // The space at the end closes the type's name, so a longer name that begins alike cannot
        // match.
        const std::string detail = Format("page_dailyMission:dailyMission_collect_all:{0} ", EnumName(reward->type));
        EXPECT_THAT(events, Contains(StartsWith(detail)));
    }
}

}  // namespace
}  // namespace VSK
