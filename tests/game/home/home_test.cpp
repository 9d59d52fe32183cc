/*
 * Works the viewables behind the home screen: slot taps, the upgrade panel with the best offer,
 * and the craft page. Each test prepares the model, calls what a tap would call and reads back the
 * cursor, texts, pages or events.
 */
#include "game/buildee/buildee_activation_page.h"
#include "game/buildee/buildee_cursor.h"
#include "game/buildee/upgradable_viewable.h"
#include "game/craft/craft_page.h"
#include "game/craft/craft_roadmap_item.h"
#include "game/dialogs/not_enough_resources_page.h"
#include "game/home/best_upgradable.h"
#include "game/home/home_page.h"
#include "game/main/game_page.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/tea/tea_machine.h"
#include "game/world/world_viewable.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class HomeTest : public GameTest {
protected:
    HomeTest() { Start(); }

    HomePage& home() const { return *game().viewable->homePage; }
    NavigatorViewable& navigator() const { return *game().viewable->navigator; }
};

TEST_F(HomeTest, SlotTapsMoveTheCursorOrOpenTheActivationDialog) {
    // Build finishes the activation, so time is put back to make this slot a seedling.
    Build("mint").activateLeftTime.SetValue(100);
    const auto& slots = game().viewable->gamePage->world.value()->allSlots;
    SlotViewable& teapot = *slots[0];
    SlotViewable& seedling = *slots[1];
    SlotViewable& empty = *slots[2];
    // Taps a slot and returns where the cursor is afterwards. The checks below form one sequence,
    // in which a result depends on the taps before it.
    const auto cursorAfter = [&](SlotViewable& tapped) {
        tapped.Select();
        return game().viewable->gamePage->cursor->slot.value();
    };

    EXPECT_EQ(cursorAfter(teapot), &teapot);
    EXPECT_EQ(cursorAfter(teapot), nullptr);
    EXPECT_EQ(cursorAfter(teapot), &teapot);
    EXPECT_EQ(cursorAfter(empty), nullptr);
    EXPECT_EQ(cursorAfter(teapot), &teapot);
    // A seedling opens its dialog and leaves the cursor where it was, unlike the empty slot, which
    // clears it.
    EXPECT_EQ(cursorAfter(seedling), &teapot);
    EXPECT_TRUE(navigator().Has<BuildeeActivationPage>());
}

TEST_F(HomeTest, AnUpgradeFromAPanelIsReportedAndRefreshesTheBestOffer) {
    auto& mint = Build<Plant>("mint");
    // With the machine at level 100, the mint is the best offer.
    world().GetEntity<TeaMachine>()->level().level.SetValue(100);
    UpgradableViewable panel(world().context(), mint);
    const BestUpgradableViewable& best = *home().bestUpgradable;

    panel.Upgrade();
    EXPECT_EQ(navigator().Get<NotEnoughResourcesPage>()->message, "alert_not_enough_coin");
    EXPECT_THAT(AnalyticsEvents(), Not(Contains(StartsWith("upgrade:"))));

    // Whoever reads the offer as the coins change sees the level from before the upgrade.
    const Subscription reader = world().coins.onChanged.Subscribe([&] { best.level.value(); });
    // Exactly the cost of one upgrade, so nothing is left afterwards and canUpgrade turns false.
    // Levels count from 0 but two of the texts from 1: a level of 1 reads Level 2, with Level 3
    // next.
    world().coins.SetValue(mint.level().GetCost());
    panel.Upgrade();
    EXPECT_THAT(AnalyticsEvents(), Contains("upgrade:upgrade_mint 1"));
    EXPECT_THAT((std::vector{panel.level.value(), panel.currentLevel.value(), panel.newLevel.value()}),
                ElementsAre("Level: 1", "Level 2", "Level 3"));
    EXPECT_EQ(best.level.value(), "L.2");
    EXPECT_FALSE(best.canUpgrade);
}

TEST_F(HomeTest, CraftSellsOnlyTheCurrentStepAndOnlyOncePerOpening) {
    world().roadmap->progress.SetValue(2);
    world().coins.SetValue(1e12);
    const auto page = home().OpenCraft();
    std::string cards;
    // Spells the cards as b for purchased, c for current and l for the rest; progress 2 gives two
    // b before the c.
    for (const auto& card : page->roadmapItems) cards += card->purchased ? 'b' : card->current ? 'c' : 'l';
    EXPECT_THAT(cards, StartsWith("bbcll"));

    page->roadmapItems[2]->Purchase();
    // Coins are plentiful, so lack of money cannot be what stops this second purchase. Progress
    // goes from 2 to 3, not 4.
    page->roadmapItems[2]->Purchase();

    EXPECT_EQ(world().roadmap->progress, 3);
    EXPECT_FALSE(navigator().Has<CraftPage>());
}

}  // namespace
}  // namespace VSK
