/*
 * Presses fingers down and lifts them at moments when the screen is changing. The tests cover two
 * taps in one frame, a held button and a pressed building that a dialog comes to cover, and a cup
 * tapped in flight. Each compares what was bought, paid, sold or chosen with what a single honest
 * press should do. FingerDown and FingerUp are used apart where something has to happen between
 * them.
 */
#include "game/home/tea_item.h"
#include "game/main/game_viewable.h"
#include "game/roadmap/roadmap.h"
#include "game/tea/tea.h"
#include "game/tea/tea_machine.h"
#include "game/world/world_view.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

/// Whether one press of the back key leads home, as it does from a single page.
bool OnePageOpen(Player& player) {
    player.Wait(0.5);
    if (GameOf(player).viewable->IsHomeOnTop()) return false;
    player.PressKey(Platform::Key::Escape);
    player.Wait(0.5);
    const bool one = GameOf(player).viewable->IsHomeOnTop();
    CloseDialogs(player);
    return one;
}

// What a tap does shows only in the next frame, so a second finger in the same frame taps what is no longer there.
TEST(FastFingers, OfTwoTapsInOneFrameOnlyTheFirstActs) {
    Player player;
    Game& game = GameOf(player);
    WorldOf(player).roadmap->progress.SetValue(4);
    player.Wait(0.5);

    player.TapTogether({"OpenShop", "OpenShop"});
    EXPECT_TRUE(OnePageOpen(player)) << "the same page twice";
    player.TapTogether({"OpenCraft", "OpenShop"});
    EXPECT_TRUE(OnePageOpen(player)) << "two pages";

    const double gems = game.gems;
    WorldOf(player).GiveReward({RewardType::Gem, 5, true, "gift"}, "test", true);
    // Both targets close the dialog, and closing is what pays. Five gems must arrive, not ten.
    player.TapTogether({"RewardPage/ShowClaim/Claim", "RewardPage/Claim#close"});
    player.Wait(2);
    EXPECT_EQ(game.gems, gems + 5) << "a dialog that pays as it closes";
    EXPECT_TRUE(game.viewable->IsHomeOnTop());

    game.gems.SetValue(1000);
    player.Tap("OpenShop");
    player.TapTogether({"no_ads_short/Purchase", "no_ads_short/Purchase"});
    // The price is 250, so one purchase leaves 750 of 1000 and a second one would leave 500.
    EXPECT_EQ(game.gems, 750) << "a purchase that hides its button once paid";
}

TEST(FastFingers, AHeldUpgradeStopsWhenADialogComesOverIt) {
    Player player;
    World& world = WorldOf(player);
    const Level& level = world.GetEntity<TeaMachine>()->level();
    // Far more than the upgrades can use, so only the dialog can be what stops them.
    world.coins.SetValue(1e12);
    const Vec2 button = player.PlaceOf("CanUpgrade/Upgrade");
    player.FingerDown(button);
    player.Wait(1);
    EXPECT_GT(level.level, 1);

    world.GiveReward({RewardType::Gem, 5, true, "gift"}, "test", true);
    // The level is read two frames after the dialog, which leaves out an upgrade made just as it
    // appeared.
    player.WaitFrames(2);
    const int covered = level.level;
    player.Wait(2);
    // The finger stays down for two seconds behind the dialog, long enough for a held button to go
    // on buying.
    player.FingerUp(button);
    player.Wait(0.5);
    EXPECT_EQ(level.level, covered) << "bought behind the dialog";
}

TEST(FastFingers, APressOnAGardenBuildingThatADialogCoversBeforeItLiftsSelectsNothing) {
    Player player;
    Grow(player, "simple");
    player.Wait(1);
    const Slot& slot = *WorldOf(player).GetEntities<Buildee>().back()->GetMySlot();
    SceneObject& building =
        *player.stage().scene().FindComponent<WorldView>()->GetSlotView(slot)->object().Find("Buildee/TapArea");
    const Vec2 point = player.PlaceOf(building);
    player.FingerDown(point);
    WorldOf(player).GiveReward({RewardType::Gem, 5, true, "gift"}, "test", true);
    // The dialog appears while the finger is down, so the press begins on the building and ends on
    // the dialog.
    player.WaitFrames(3);
    player.FingerUp(point);
    player.Wait(0.5);
    CloseDialogs(player);
    EXPECT_FALSE(player.IsVisible("Cursor/UpgradeFace"));

    // The same press with nothing over it.
    player.TapAt(point);
    // Shows that the point really hits the building; without this, the expectation above would
    // also pass for a press that missed.
    player.Wait(0.5);
    EXPECT_TRUE(player.IsVisible("Cursor/UpgradeFace"));
}

TEST(FastFingers, ACupOnItsWayToTheShelfLetsATapThroughToWhatItPasses) {
    Player player({.size = {1080, 1920}});
    World& world = WorldOf(player);
    player.Wait(1);
    // The world is ticked until its number of cups grows, and the last cup in the list is then the
    // new one.
    const int cups = world.teas.Count();
    while (world.teas.Count() == cups) world.Tick();
    const std::shared_ptr<Tea> newest = world.teas[world.teas.Count() - 1];
    player.WaitFrames(3);
    const auto views = player.stage().scene().FindComponents<TeaItemView>();
    const auto flying =
        std::ranges::find_if(views, [&](const TeaItemView* view) { return view->viewable().tea == newest; });
    ASSERT_NE(flying, views.end());
    // The anchor moves with the cup, while the view's own object is already at the place on the
    // shelf. A distance of more than 100 between them shows that the cup is still flying.
    SceneObject& cup = (*flying)->anchor->object();
    const Vec2 inFlight = player.PlaceOf(cup);
    ASSERT_GT(glm::distance(inFlight, player.PlaceOf((*flying)->object())), 100) << "it has landed already";

    // No frame is played between pressing and lifting, so the cup cannot land in the meantime.
    player.FingerDown(inFlight);
    player.FingerUp(inFlight);
    EXPECT_TRUE(world.teas.Contains(newest)) << "sold in the air";
    player.Wait(1);
    // The same cup must be sold by a tap once it has landed, so the miss above was due to the
    // flight alone.
    player.Tap(cup);
    EXPECT_FALSE(world.teas.Contains(newest)) << "not sold on the shelf";
}

}  // namespace
}  // namespace VSK
