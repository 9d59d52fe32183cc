/*
 * Taps gnomes and checks how many appear, what they give and when the gift limit resets. Roadmap
 * progress decides how many are visible, and createdGnomes counts up until resetAt has passed.
 */
#include "game/gnome/gnome_manager.h"
#include "game/roadmap/roadmap.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

class GnomeTest : public GameTest {
protected:
    GnomeManager& manager() const { return *world().GetEntity<GnomeManager>(); }
};

TEST_F(GnomeTest, TheRoadmapUnlocksKinds) {
    Start();
    EXPECT_EQ(manager().visibleGnomes.Count(), 0);
    world().roadmap->progress.SetValue(2);
    EXPECT_EQ(manager().visibleGnomes.Count(), 2);
    world().roadmap->progress.SetValue(15);
    EXPECT_EQ(manager().gnomes.Count(), 8);
    EXPECT_EQ(manager().visibleGnomes.Count(), 3);
}

TEST_F(GnomeTest, GiftsRunOutUntilThreeHoursHavePassed) {
    Start();
    manager().resetAt = game().GetNowTicks() + TimeSpan(std::chrono::hours(3)).count();
    world().roadmap->progress.SetValue(1);
    int gifts = 0;
    // The bound of 100 ends the loop should the gnomes never run out.
    for (; !manager().visibleGnomes.empty() && gifts < 100; ++gifts) {
        const auto gnome = manager().visibleGnomes[0];
        gnome->Tap();
        Tick();
    }
    EXPECT_EQ(gifts, std::ceil(manager().config().maxGnomes->GetAt(1)));

    // One minute short of three hours, so the count must survive; the 120 seconds below make it 3
    // h 1 min and clear it.
    Restart(3 * 3600 - 60);
    Tick();
    EXPECT_EQ(manager().createdGnomes, gifts);
    Restart(120);
    Tick();
    EXPECT_EQ(manager().createdGnomes, 0);
}

TEST_F(GnomeTest, APoseWithoutAGiftOrOutsideThePosesGivesNothing) {
    Start();
    world().roadmap->progress.SetValue(1);
    const auto gnome = manager().visibleGnomes[0];
    const double coins = world().coins;
    // None of these gives a gift, and -1 is no pose at all. The tap is still reported, but the
    // coins and the gnome stay.
    for (const int pose : {2, 3, -1}) {
        gnome->poseIndex.SetValue(pose);
        gnome->Tap();
        EXPECT_THAT(AnalyticsEvents().back(), testing::HasSubstr("gnome:gnome_tap:simple"));
    }
    EXPECT_EQ(world().coins, coins);
    EXPECT_TRUE(manager().visibleGnomes.Contains(gnome));
}

}  // namespace
}  // namespace VSK
