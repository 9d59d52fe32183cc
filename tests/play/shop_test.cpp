/*
 * Buys in the shop as a player would, with ads, gems and the no-ads benefit, and compares
 * balances, cooldowns and labels with what each offer promised. Each test has its own Player and
 * window shape, and opens the shop through the same helper before it taps an offer.
 */
#include "game/shop/shop.h"

#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

void OpenShop(Player& player) {
    player.Tap("OpenShop");
    player.Wait(0.4);
}

TEST(ShopJourney, GemsComeByAdAndBuyFusionPointsUntilTheyRunShort) {
    Player player;
    OpenShop(player);
    // The result is not used: finding an object under the page for each item's key is the check.
    for (const auto& item : WorldOf(player).shop->items) player.Find("ShopPage/" + item->config().key());

    WatchAd(player, "gems_small/AdButton");
    player.Tap("RewardPage/ShowClaim/Claim");
    player.Wait(1.5);
    EXPECT_EQ(GameOf(player).gems, 110);
    EXPECT_FALSE(player.IsVisible("gems_small/Cost"));
    // Leaves the last digit open, so the timer may read from 00:09:50 to 00:09:59.
    EXPECT_THAT(player.TextOf("gems_small/Timer"), testing::StartsWith("00:09:5"));
    player.Screenshot("shop_top");

    player.Tap("fusion_large/Purchase");
    player.Tap("RewardPage/ShowClaim/Claim");
    // The first purchase took 100 of the 110 gems, so the 10 that remain cannot pay for a second.
    player.Tap("fusion_large/Purchase");
    player.Wait(2);
    player.Screenshot("shop_short");
    EXPECT_TRUE(player.Sees("Not enough Gem"));
    player.Tap("AlertPage/Ok");
    player.Tap("ShopPage/Back");

    // Killed rather than quit, so what is checked next must have been saved while the game was
    // running.
    player.Restart(0, Player::Exit::Kill);
    player.Wait(0.1);
    EXPECT_EQ(GameOf(player).gems, 10);
    EXPECT_EQ(WorldOf(player).fusion, 450);
    EXPECT_TRUE(WorldOf(player).shop->GetItem("gems_small")->isCoolingDown());
}

TEST(ShopJourney, NoAdsFreesTheOffersAtOnceAndCannotBeBoughtWhileItRuns) {
    Player player({.size = {720, 960}});
    GameOf(player).gems.SetValue(1000);
    OpenShop(player);
    player.Tap("no_ads_short/Purchase");
    player.Wait(0.3);
    player.Screenshot("shop_no_ads");
    EXPECT_FALSE(player.IsVisible("no_ads_long/Purchase"));

    player.Tap("fusion_small/AdButton/Show");
    // Paid right after the tap, with no ad in between.
    EXPECT_EQ(WorldOf(player).fusion, 90);
}

TEST(ShopJourney, AClockPackPaysWhatItShows) {
    Player player({.size = {540, 1260}});
    World& world = WorldOf(player);
    for (const char* key : {"simple", "mushroom"}) Grow(player, key);
    OpenShop(player);
    player.Wait(2);
    player.Screenshot("shop_tall");
    EXPECT_EQ(player.TextOf("coins_large/Time"), "24 hours");

    // Read before the purchase and kept as text, so the dialog must show the very same figure.
    const std::string promised = player.TextOf("energy_medium/Worth/Value");
    player.Tap("energy_medium/Purchase");
    player.Wait(0.4);
    EXPECT_GT(world.energy, 0);
    EXPECT_EQ(player.TextOf("RewardPage/Amount"), promised);
}

}  // namespace
}  // namespace VSK
