/*
 * Plays on the home screen and through the dialogs that open from it, on several screen shapes,
 * and checks layout, toasts, cup sales, upgrades and what is left in memory. The tests set coins,
 * energy and roadmap progress directly on the model, then act through taps and read the result
 * from the screen. The screen tests take a shape as parameter, a pair of a name for the
 * screenshots and a size for the player. The journeys use the default screen and follow one
 * behaviour each.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/input_system.h"
#include "engine/ui/label.h"
#include "game/ads/no_ad.h"
#include "game/buildee/upgradable_buildee.h"
#include "game/main/game_viewable.h"
#include "game/roadmap/roadmap.h"
#include "game/tea/tea_machine.h"
#include "game/world/area.h"
#include "game/world/world_view.h"
#include "tests/play/garden.h"
#include "tests/play/shapes.h"
#include "tests/play/sight.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

class GardenScreens : public testing::TestWithParam<Shape> {};

TEST_P(GardenScreens, FitTheScreen) {
    Player player({.size = GetParam().second});
    // Waits first so that a page is caught after its opening movement, and adds the shape's name
    // to the file, as in home_new_9x16.
    const auto shoot = [&](const std::string& name) {
        player.Wait(0.5);
        player.Screenshot(name + "_" + GetParam().first);
    };
    // Used only up to the restart further down; after it the world is fetched again through
    // WorldOf.
    World& world = WorldOf(player);
    shoot("home_new");
    // The first clearing fits from side to side, with no plot cut at the edge.
    const WorldView& view = *player.stage().scene().FindComponent<WorldView>();
    for (const auto& slot : world.areas.front()->slots) {
        // Takes the middle of the plot's tap area. On a screen 540 wide it must lie between 54 and
        // 486.
        const float x = player.PlaceOf(*view.GetSlotView(*slot)->object().Find("TapArea")).x;
        EXPECT_GT(x, 0.1f * GetParam().second.x);
        EXPECT_LT(x, 0.9f * GetParam().second.x);
    }
    // Builds a garden some way into the game without playing to it. The restart then shows the
    // opening with this state, and the long wait lets it finish before the home page is shot.
    for (const char* key : {"simple", "mint", "mushroom", "apple"}) Grow(player, key);
    world.roadmap->progress.SetValue(4);
    world.coins.SetValue(68'400);
    GameOf(player).noAd->Activate(std::chrono::hours(2));
    player.Restart();
    shoot("opening");
    player.Wait(19);
    shoot("home");

    player.Tap("OpenCraft");
    shoot("craft");
    CloseDialogs(player);
    // Kept by reference, since the same building is activated here and later moved and stored.
    Buildee& lime = BuyNext(player);
    TapSlot(player, *lime.GetMySlot());
    shoot("activation");
    WatchAd(player, "BuildeeActivationPage/AdButton");
    shoot("activation_faster");
    player.Tap("BuildeeActivationPage/Skip");
    shoot("activation_done");
    CloseDialogs(player);

    // The last index needs at least six buildings in the world, so growing fewer plants above
    // would read past the end.
    for (const int index : {0, 3, 5}) {
        const Buildee& buildee = *WorldOf(player).GetEntities<Buildee>()[index];
        TapSlot(player, *buildee.GetMySlot());
        TapCursor(player, "UpgradeFace");
        shoot("building_" + buildee.config().key());
        CloseDialogs(player);
    }
    player.Tap("OpenSettings");
    shoot("settings");
    CloseDialogs(player);

    player.Tap("OpenEditWorld");
    TapSlot(player, *lime.GetMySlot());
    shoot("edit_selected");
    // The move is confirmed on the spot, so the building stays in its slot and the next tap finds
    // it there.
    TapCursor(player, "MoveFace");
    shoot("edit_moving");
    TapCursor(player, "ConfirmFace");
    // Confirming ends the selection's move, and the building is selected anew to reach its store
    // button. Storing it is what makes the storage page below not empty.
    TapSlot(player, *lime.GetMySlot());
    TapCursor(player, "StoreFace");
    player.Tap("ConfirmationPage/Confirm");
    CloseDialogs(player);
    player.Tap("OpenStorage");
    EXPECT_FALSE(player.IsVisible("StoragePage/Empty"));
    shoot("storage");
    CloseDialogs(player);
    // Asks for far more energy than the garden can have, which opens the shortage page.
    WorldOf(player).TryPurchaseEnergy(1e9, "test");
    shoot("shortage");
    CloseDialogs(player);

    // The first entry spells out the pair because the list takes its type from it; the others can
    // then be plain braces.
    for (const auto& [button, name] : {std::pair{"OpenShop", "shop"},
                                       {"OpenTeaBook", "tea_book"},
                                       {"OpenBoost", "boosts"},
                                       {"OpenDailyMissions", "missions"}}) {
        player.Tap(button);
        shoot(name);
        CloseDialogs(player);
    }
    WorldOf(player).GiveReward({RewardType::Gem, 5, true, "gift"}, "test", true);
    shoot("reward");
    CloseDialogs(player);
    // Comes last, as the hour away opens the comeback page over the home screen.
    player.Pause();
    player.Resume(3600);
    shoot("comeback");
}

/// Each toast that shows stands whole on the screen, on its plate, over no text and no widget that a tap reaches, and
/// over no other toast. Returns how many show.
int ExpectToastsCoverNothing(const std::string& where) {
    // Checks with expectations that do not stop the test, so one misplaced toast still lets the
    // others be checked and counted.
    int shown = 0;
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    for (SceneObject* plate : Sight::Named("Toaster/Plate")) {
        if (!Sight::IsVisible(*plate)) continue;
        ++shown;
        // Less a pixel all round, since one that touches the next is in its place.
        const Rect bounds = Sight::BoundsOf(*plate);
        const Rect inner{bounds.min + Vec2(1), bounds.max - Vec2(1)};
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << where << ": a toast is cut off";
        EXPECT_THAT(Sight::Beneath(inner, *plate), testing::IsEmpty()) << where;
    }
    return shown;
}

// Covers three ways of making toasts: single taps, a held button and a button inside a dialog.
// Four grown plants and a few coins come first, so that the screen has buttons and texts that a
// toast could cover.
TEST_P(GardenScreens, ToastsStandOnPlatesOverNoButtonTextOrOtherToastEvenOverADialog) {
    Player player({.size = GetParam().second});
    World& world = WorldOf(player);
    for (const char* key : {"simple", "mint", "mushroom", "apple"}) Grow(player, key);
    world.roadmap->progress.SetValue(4);
    GameOf(player).noAd->Activate(std::chrono::hours(2));
    world.coins.SetValue(5000);
    player.Wait(0.5);

    // Each tap is a purchase of its own and must leave a toast of its own, so three show at once.
    for (int taps = 0; taps < 3; ++taps) player.Tap("CanUpgrade/Upgrade");
    player.Wait(0.6);
    EXPECT_EQ(ExpectToastsCoverNothing("three taps"), 3);
    player.Screenshot(std::string("toasts_") + GetParam().first);

    // Enough coins that the hold cannot run out of them. How many toasts remain at the end depends
    // on timing, so only their presence is checked.
    world.coins.SetValue(1e9);
    player.Hold("CanUpgrade/Upgrade", 2);
    player.Wait(0.4);
    EXPECT_GT(ExpectToastsCoverNothing("a hold"), 0);
    player.Screenshot(std::string("toasts_held_") + GetParam().first);

    // Lets the toasts of the hold go away, since the tea book is checked for an exact count.
    player.Wait(2);
    world.energy.SetValue(1e6);
    player.Tap("OpenTeaBook");
    player.Wait(0.4);
    for (int taps = 0; taps < 3; ++taps) player.Tap("TeaBookPage/Upgrade");
    player.Wait(0.6);
    // Here three taps leave a single toast, unlike on the home page.
    EXPECT_EQ(ExpectToastsCoverNothing("the tea book"), 1);
    player.Screenshot(std::string("toasts_tea_book_") + GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GardenScreens, EveryShapeAndFullSize(), ShapeName);

// Five cups fill the shelf, and only then does the timer show, at the left end where the oldest
// cup stands. The garden's own sale brings 25, half of the 50 that the player gets for selling a
// cup by hand.
TEST(HomeJourney, AFullShelfWarnsOnItsOldestCupAndSellsItForHalf) {
    Player player;
    const World& world = WorldOf(player);
    player.WaitUntil([&] { return world.teas.Count() == 4; });
    player.Wait(1);
    EXPECT_FALSE(player.IsVisible("TeaTimer"));
    player.WaitUntil([&] { return world.teas.Count() == 5; });
    player.Wait(1);
    EXPECT_TRUE(player.IsVisible("TeaTimer"));
    EXPECT_LT(player.PlaceOf("TeaTimer").x, 100);

    player.WaitUntil([&] { return world.coins > 300; });
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("+25"));
    EXPECT_TRUE(player.Sees("-50%"));
    player.Screenshot("home_auto_sale");

    // Lets the label of the automatic sale fade, or its -50% would still be seen after the sale at
    // full price.
    player.Wait(1.2);
    SellCup(player);
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("+50"));
    EXPECT_FALSE(player.Sees("-50%"));
}

TEST(HomeJourney, TheHalfPriceLabelPassesOverTheGardenButUnderItsButtonsAndUnderDialogs) {
    Player player;
    Grow(player, "simple");
    const World& world = WorldOf(player);
    const Slot& slot = *world.GetEntities<Buildee>().back()->GetMySlot();
    // Selecting the plant brings up the row of buttons over it, one of the things the label is
    // held against below.
    TapSlot(player, slot);
    player.WaitUntil([&] { return world.teas.Count() == 5; });
    const double before = world.coins;
    player.WaitUntil([&] { return world.coins > before; });
    player.Wait(0.3);

    // Held over each in turn, and made to catch taps, so that a hit test says which lies on top.
    SceneObject& label = player.Find("Sale/Amount");
    label.GetComponent<Label>()->raycastTarget = true;
    // Moves the label onto the other object, waits a frame for the move to take effect, and asks
    // what a tap there would hit. A hit on a part of the label counts as the label, and no hit at
    // all counts as not on top.
    const auto onTop = [&](SceneObject& below) {
        label.transform().SetPosition(below.transform().position());
        player.WaitFrames();
        const SceneObject* hit = InputSystem::Current().InterfaceAt(player.PlaceOf(below.Path()));
        return hit && hit->IsSelfOrDescendantOf(label);
    };
    const WorldView& view = *player.stage().scene().FindComponent<WorldView>();
    EXPECT_TRUE(onTop(*view.GetSlotView(slot)->object().Find("TapArea")));
    EXPECT_FALSE(onTop(player.Find("Cursor/UpgradeFace")));
    EXPECT_FALSE(onTop(player.Find("CanUpgrade/Upgrade")));
    // The dialog opens last because it would cover the garden and the buttons tested before it.
    player.Tap("OpenSettings");
    EXPECT_FALSE(onTop(player.Find("SettingsPage/Panel")));
}

TEST(HomeJourney, TheUpgradeButtonBuysOnceForATapAndUntilTheCoinsRunOutForAHold) {
    Player player;
    World& world = WorldOf(player);
    const Level& level = world.GetEntity<TeaMachine>()->level();
    world.coins.SetValue(2000);

    player.Tap("CanUpgrade/Upgrade");
    player.Wait(0.5);
    EXPECT_EQ(level.level, 1);
    // The screen counts levels from one and the model from zero, so level 1 reads L.2.
    EXPECT_EQ(player.TextOf("BestUpgradable/Level"), "L.2");

    // The hold has to buy several levels and end with fewer coins than the next one costs. It must
    // also end quietly: the home page is still on top, with no dialog opened by the purchase that
    // failed.
    player.Hold("CanUpgrade/Upgrade", 4);
    EXPECT_GT(level.level, 3);
    EXPECT_LT(world.coins, level.GetCost());
    EXPECT_TRUE(GameOf(player).viewable->IsHomeOnTop());

    player.Tap("BestUpgradable/Upgrade");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("more coins"));
}

// Compares the numbers of live contexts and subscriptions after equal rounds of opening pages and
// selling a cup. Something kept by a page or a sale would make the later count larger.
TEST(HomeJourney, SoldCupsAndClosedPagesLeaveNothingBehind) {
    Player player;
    Grow(player, "simple");
    WorldOf(player).roadmap->progress.SetValue(1);
    const Buildee& plant = *WorldOf(player).GetEntities<Buildee>().back();
    const auto round = [&] {
        for (const char* button : {"OpenCraft", "OpenShop", "OpenSettings", "OpenEditWorld"}) {
            player.Tap(button);
            CloseDialogs(player);
        }
        TapSlot(player, *plant.GetMySlot());
        TapCursor(player, "UpgradeFace");
        CloseDialogs(player);
        TapSlot(player, *plant.GetMySlot());
        // Always counted with a full shelf.
        player.WaitUntil([&] { return WorldOf(player).teas.Count() == 5; });
        SellCup(player);
        player.WaitUntil([&] { return WorldOf(player).teas.Count() == 5; });
        // Gives the effects of the sale time to end, so that they are not counted as left behind.
        player.Wait(2.5);
        return std::pair(Context::LiveCount(), Subscription::LiveCount());
    };

    // The counts of the first round are dropped, since things created on first use and kept on
    // purpose would look like growth. The second and third rounds must then agree exactly.
    round();
    const auto before = round();
    EXPECT_EQ(round(), before);
}

}  // namespace
}  // namespace VSK
