/*
 * Checks that the guide, the shop and the ad buttons treat the player fairly at awkward moments.
 * Two tests let the coins pass the mark for a new explanation while a welcome is unread or a
 * purchase is open, and expect it to wait. One expects no energy pack on sale before there is a
 * turbine. The last lets the benefit that replaces ads run out during a pause, and expects the
 * honey, chest and boost pages to ask for an ad again.
 */
#include <string>

#include "game/ads/no_ad.h"
#include "game/chest/treasure_chest.h"
#include "game/main/game_viewable.h"
#include "game/roadmap/roadmap.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

// The number of coins from which the guide explains the letters; the tests go just below and just
// above it.
constexpr double kLettersFrom = 2400;

/// Passes the cutscene and taps through whatever the guide says until it is quiet.
void ListenToTheGuide(Player& player) {
    // Stops after twelve steps, so a guide that never falls silent cannot keep the test here.
    for (int step = 0; step < 12 && player.IsVisible("ScenarioStep/Next"); ++step) {
        player.Tap("ScenarioStep/Next");
        player.Wait(0.5);
    }
}

/// The chest may still be chosen from the last time.
void OpenChest(Player& player) {
    player.Wait(0.5);
    if (!player.IsVisible("Cursor/OpenFace")) player.Tap("TreasureChest/TapArea");
    player.Wait(0.5);
    player.Tap("Cursor/OpenFace");
}

// Moves the world's clock on by the given seconds at once, then plays a moment so that open pages
// can show the change.
void PassTime(Player& player, double seconds) {
    WorldOf(player).PassedTime(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds)));
    player.Wait(0.2);
}

TEST(FairPlayJourney, AWelcomeLeftIdleIsHeardToItsEndBeforeTheLettersAreExplained) {
    Player player({.guidance = true});
    player.Tap("CutscenePlayer/Skip");
    player.WaitUntil([&] { return player.Sees("Welcome"); }, 1);
    // Nothing is tapped here: the garden has to earn the coins by itself, within 600 seconds.
    player.WaitUntil([&] { return WorldOf(player).coins >= kLettersFrom; }, 600);
    player.Wait(2);
    player.Screenshot("fair_play/welcome_after_idle");
    EXPECT_TRUE(player.Sees("Welcome"));
    EXPECT_FALSE(player.Sees("So many coins!"));

    // Three taps lead through the welcome, the shelf and the coins. Only the last one may bring
    // the letters, although the coins for them were there from the start.
    player.Tap("ScenarioStep/Next");
    player.Wait(0.5);
    player.Screenshot("fair_play/welcome_shelf");
    EXPECT_TRUE(player.Sees("Every fresh cup lands on this shelf"));
    player.Tap("ScenarioStep/Next");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("Cups bring coins"));
    player.Tap("ScenarioStep/Next");
    player.WaitUntil([&] { return player.Sees("So many coins!"); }, 2);
    player.Screenshot("fair_play/letters_after_welcome");
}

TEST(FairPlayJourney, TheLettersWaitUntilAPurchaseInCraftIsDone) {
    Player player({.guidance = true});
    player.Tap("CutscenePlayer/Skip");
    player.WaitUntil([&] { return player.Sees("Welcome"); }, 1);
    ListenToTheGuide(player);
    World& world = WorldOf(player);
    // Stays 100 below the mark, so that the letters are not yet due when Craft opens. The mark is
    // passed only with the page on the screen.
    world.coins.SetValue(kLettersFrom - 100);
    player.Wait(0.5);

    player.Tap("OpenCraft");
    world.coins.SetValue(kLettersFrom + 100);
    // Leaves the guide time to interrupt, or its silence would mean little.
    player.Wait(1.5);
    player.Screenshot("fair_play/craft_past_the_letters");
    EXPECT_FALSE(player.Sees("So many coins!"));
    const int progress = world.roadmap->progress;
    player.Tap("RoadmapItems/Current/Purchase");
    EXPECT_EQ(world.roadmap->progress, progress + 1);
    PlaceNewBuildee(player);
    EXPECT_TRUE(GameOf(player).viewable->IsHomeOnTop());

    // The guide may have other things to say first, so each of up to twelve rounds taps those away
    // and waits half a second.
    for (int step = 0; step < 12 && !player.Sees("So many coins!"); ++step) {
        if (player.IsVisible("ScenarioStep/Next")) player.Tap("ScenarioStep/Next");
        player.Wait(0.5);
    }
    player.Screenshot("fair_play/letters_after_craft");
    EXPECT_TRUE(player.Sees("So many coins!"));
}

TEST(FairPlayJourney, AnEnergyPackIsNotForSaleBeforeTheFirstTurbine) {
    Player player;
    // Kept to show that looking at the shop costs nothing, and that the purchase further down does
    // cost gems.
    const double gems = GameOf(player).gems;
    player.Tap("OpenShop");
    player.Wait(0.4);
    player.Find("energy_medium");
    player.Screenshot("fair_play/shop_before_turbine");
    EXPECT_TRUE(player.IsVisible("energy_medium/IsEmpty"));
    EXPECT_FALSE(player.IsVisible("energy_medium/Purchase"));
    EXPECT_FALSE(player.IsVisible("energy_small/AdButton"));
    EXPECT_EQ(GameOf(player).gems, gems);
    player.Tap("ShopPage/Back");

    // The mushroom brings the garden its turbine, after which the same pack can be bought.
    Grow(player, "mushroom");
    player.Tap("OpenShop");
    player.Wait(0.4);
    player.Tap("energy_medium/Purchase");
    player.Wait(0.5);
    EXPECT_LT(GameOf(player).gems, gems);
    EXPECT_TRUE(player.IsVisible("RewardPage"));
}

TEST(FairPlayJourney, OnceNoAdsRunsOutWhilePausedHoneyTheChestAndABoostNeedAnAdAgain) {
    Player player;
    World& world = WorldOf(player);
    for (const char* key : {"honey", "chest", "mushroom"}) Grow(player, key);
    world.roadmap->progress.SetValue(3);
    const TreasureChest& chest = *world.GetEntity<TreasureChest>();
    // One hour of the benefit, against the two hours of the pause below.
    GameOf(player).noAd->Activate(std::chrono::hours(1));
    player.Wait(0.5);

    // Under the benefit: the chest's free first gift, then its next one, which the benefit pays.
    OpenChest(player);
    player.Wait(0.5);
    player.Screenshot("fair_play/chest_free_gift");
    EXPECT_TRUE(player.IsVisible("TreasureChestPage/AdButton/IsFree"));
    EXPECT_FALSE(player.IsVisible("TreasureChestPage/AdButton/IsNotFree"));
    player.Tap("TreasureChestPage/AdButton/Show");
    player.Wait(0.5);
    player.Tap("RewardPage/Claim#close");
    player.Wait(0.5);
    // Turns the remaining ticks into seconds, 30 to one, and adds a second so that the next gift
    // is due.
    PassTime(player, chest.leftTime / 30.0 + 1);
    player.Screenshot("fair_play/chest_under_no_ads");
    EXPECT_TRUE(player.IsVisible("TreasureChestPage/AdButton/IsNotFree"));
    CloseDialogs(player);

    player.Tap("OpenHoneyPage");
    player.Wait(2.5);
    player.Screenshot("fair_play/honey_under_no_ads");
    EXPECT_TRUE(player.IsVisible("HoneyPage/AdButton/IsNoAd"));
    CloseDialogs(player);
    player.Tap("OpenBoost");
    player.Wait(0.5);
    EXPECT_TRUE(player.IsVisible("BoostPage/AdButton/IsNoAd"));
    CloseDialogs(player);

    // The benefit must run out while the game is paused: no time is played between these two
    // calls.
    player.Pause();
    player.Resume(2 * 3600);
    player.Wait(GameOf(player).config().openingTime + 0.5);
    // The page for a returning player is closed if it came, since it would lie over the buttons
    // tapped next.
    if (player.IsVisible("ComebackPage")) player.Tap("ComebackPage/Buttons/Claim");
    player.Wait(1);
    // Ends the test here if the benefit still runs, because nothing below would then mean
    // anything.
    ASSERT_FALSE(GameOf(player).noAd->isActive());

    // Each page's ad button now shows a real ad once it has loaded; a skipped one pays nothing.
    const auto showsAnAd = [&](const std::string& page, const std::string& shot) {
        player.Screenshot("fair_play/" + shot);
        EXPECT_FALSE(player.IsVisible(page + "/AdButton/IsNoAd"));
        player.WaitUntil([&] { return player.IsVisible(page + "/AdButton/IsLoaded"); }, 3);
        player.Tap(page + "/AdButton/Show");
        player.Wait(0.5);
    };
    // Taken before the page opens, so that a skipped ad may not add even one coin.
    const double coins = world.coins;
    player.Tap("OpenHoneyPage");
    player.Wait(2.5);
    showsAnAd("HoneyPage", "honey_after_no_ads");
    player.Tap("SampleAd/Skip");
    EXPECT_EQ(world.coins, coins);
    CloseDialogs(player);

    const int progress = chest.progress;
    OpenChest(player);
    player.Wait(0.5);
    showsAnAd("TreasureChestPage", "chest_after_no_ads");
    player.Tap("SampleAd/Skip");
    EXPECT_EQ(chest.progress, progress);
    CloseDialogs(player);

    player.Tap("OpenBoost");
    player.Wait(2.5);
    showsAnAd("BoostPage", "boost_after_no_ads");
    player.Screenshot("fair_play/boost_ad");
    // The last ad is not skipped: it is enough that its reward can be tapped.
    EXPECT_TRUE(player.CanTap("SampleAd/Reward"));
}

}  // namespace
}  // namespace VSK
