/*
 * Plays the two ways in which a player is paid through a dialog: rewards that are given outright,
 * and the earnings of time spent away. Each test starts a Player of its own, puts the world into
 * the state it needs by direct calls, and from there on claims by taps or the back key. Balances
 * are noted before a claim and compared after it. The waits between are simulated time in which
 * dialogs open, ads load and icons fly.
 */
#include <array>

#include "game/ads/no_ad.h"
#include "game/main/game_viewable.h"
#include "game/numbers/number.h"
#include "game/rewards/claim_floater.h"
#include "game/rewards/reward_page.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

constexpr double kHour = 3600;

// Asks the scene afresh on each call, so the result holds for the current frame only.
std::vector<ClaimFloaterItem*> FlyingIcons(const Player& player) {
    return player.stage().scene().FindComponents<ClaimFloaterItem>();
}

TEST(RewardJourney, IconsFlyFromTheDialogAndAllArrive) {
    Player player;
    const std::array<Reward, 4> rewards{
        {{RewardType::Coin, 10'000}, {RewardType::Energy, 25}, {RewardType::Fusion, 4}, {RewardType::Gem, 1}}};
    WorldOf(player).GiveRewards(rewards, "test", true);
    player.Wait(0.5);
    player.Screenshot("reward_plain");
    EXPECT_FALSE(player.IsVisible("RewardPage/AdButton"));

    player.Tap("RewardPage/ShowClaim/Claim");
    // Makes 55 icons for the four rewards together, so an icon can stand for many units: the
    // 10,000 coins alone are far more. The count is taken before any wait, while all are still in
    // flight.
    EXPECT_EQ(FlyingIcons(player).size(), 50 + 3 + 1 + 1);
    player.Wait(0.7);
    player.Screenshot("reward_flying");
    player.Wait(2);
    EXPECT_THAT(FlyingIcons(player), testing::IsEmpty());
}

TEST(RewardJourney, ASkippedAdPaysNothingAndOneTapOnTryAgainShowsTheNext) {
    Player player;
    const Game& game = GameOf(player);
    const double gems = game.gems;
    WorldOf(player).GiveReward({RewardType::Gem, 5, true, "gift"}, "test", true);
    player.Wait(0.5);
    player.Screenshot("reward_ad_loading");
    player.Wait(1.6);
    player.Screenshot("reward_ad_ready");

    player.Tap("RewardPage/AdButton/Show");
    player.Wait(1.8);
    player.Screenshot("sample_ad_pouring");
    player.Wait(1.6);
    player.Screenshot("sample_ad_cheering");
    // The back key must not close a running ad: with the ad gone, the tap on Skip would throw
    // Stuck.
    player.PressKey(Platform::Key::Escape);
    player.Tap("SampleAd/Skip");
    player.Screenshot("reward_ad_retry");
    // Only the plain 5 gems are there after the skip. Watching the next ad to its end adds the
    // other 5, which makes the 10 checked below.
    EXPECT_EQ(game.gems, gems + 5);

    // One tap asks for the ad, which shows as soon as it has loaded.
    player.Tap("RewardPage/AdButton/Retry");
    // CanTap only looks and does not scroll or press, so it can be asked repeatedly while the ad
    // loads.
    player.WaitUntil([&] { return player.CanTap("SampleAd/Reward"); }, 3);
    player.Tap("SampleAd/Reward");
    player.Wait(0.5);
    EXPECT_EQ(game.gems, gems + 10);
    EXPECT_FALSE(player.Sees("Double it"));
}

TEST(RewardJourney, UnderTheNoAdsBenefitDoublingIsTheOnlyClaim) {
    Player player({.size = {540, 1260}});
    const double fusion = WorldOf(player).fusion;
    // One day outlasts the whole test, so all three gifts below fall under the benefit.
    GameOf(player).noAd->Activate(std::chrono::days(1));
    WorldOf(player).GiveReward({RewardType::Fusion, 20, true, "gift"}, "test", true);
    player.Wait(0.5);
    player.Screenshot("reward_no_ad");
    EXPECT_FALSE(player.Sees("Collect"));

    player.Tap("RewardPage/AdButton/Show");
    // Checked straight after the tap, with no ad to sit through: 20 doubled is 40. Each of the
    // three gifts adds 40 by another way out of the dialog, hence 80 and 120 further down, all
    // against the balance noted at the start.
    EXPECT_EQ(WorldOf(player).fusion, fusion + 40);

    player.Wait(0.5);
    WorldOf(player).GiveReward({RewardType::Fusion, 20, true, "gift"}, "test", true);
    player.Wait(0.5);
    // The suffix singles out the close button, since a plain "Claim" would match any object of
    // that name whatever its suffix.
    player.Tap("RewardPage/Claim#close");
    EXPECT_EQ(WorldOf(player).fusion, fusion + 80);

    // The back key leaves the dialog as its close button does.
    player.Wait(0.5);
    WorldOf(player).GiveReward({RewardType::Fusion, 20, true, "gift"}, "test", true);
    player.Wait(0.5);
    player.PressKey(Platform::Key::Escape);
    player.Wait(0.5);
    EXPECT_FALSE(GameOf(player).viewable->navigator->Get<RewardPage>());
    EXPECT_EQ(WorldOf(player).fusion, fusion + 120);
}

TEST(ComebackJourney, TimeAwayIsPaidOnceOrDoubledEvenIfTheAdPausesTheGame) {
    Player player({.size = {720, 960}});
    // Something has to earn while the player is away, or there would be nothing to claim and the
    // assertion on the earnings would stop the test.
    for (const char* key : {"simple", "mushroom"}) Grow(player, key);
    player.Restart(1.5 * kHour);
    player.Wait(GameOf(player).config().openingTime + 0.5);
    player.Screenshot("comeback");
    EXPECT_EQ(player.TextOf("ComebackPage/TimeBarText"), "01:30:00/03:00:00");
    const World& world = WorldOf(player);
    // Has to be worked out before the claim, which uses up the comeback time that it is based on.
    const double earned = world.GetComebackCoin(GameOf(player).TimeToTick(world.comebackTime));
    ASSERT_GT(earned, 0);
    EXPECT_EQ(player.TextOf("ComebackPage/Coins"), FormatNumber(earned));

    double coins = world.coins;
    player.Wait(1.6);
    player.Tap("ComebackPage/AdButton/Show");
    // The game goes to the background in the middle of the ad and returns after 30 seconds. The ad
    // must still be there to be rewarded, and the claim must still be paid, once: a second payment
    // would make it four times the earnings, far outside the tolerance of one percent.
    player.Pause();
    player.Resume(30);
    player.Tap("SampleAd/Reward");
    EXPECT_NEAR(world.coins - coins, 2 * earned, 0.01 * earned);

    player.Pause();
    // Together with the 30 seconds of the ad this is 1.5 hours again, so about the same earnings
    // are due.
    player.Resume(1.5 * kHour - 30);
    // Noted anew after the return, so that the first claim and anything since stay out of the
    // second comparison.
    coins = world.coins;
    player.Wait(0.5);
    player.Tap("ComebackPage/Buttons/Claim");
    EXPECT_NEAR(world.coins - coins, earned, 0.01 * earned);
    EXPECT_EQ(world.comebackTime.value(), TimeSpan::zero());
}

TEST(ComebackJourney, UnderTheNoAdsBenefitTheCloseButtonPaysTheDoubledClaimToo) {
    Player player({.size = {720, 960}});
    for (const char* key : {"simple", "mushroom"}) Grow(player, key);
    GameOf(player).noAd->Activate(std::chrono::days(1));
    // The benefit was activated before the restart and has to survive it, with most of its day
    // left after an hour.
    player.Restart(kHour);
    player.Wait(GameOf(player).config().openingTime + 0.5);
    player.Screenshot("comeback_no_ad");
    EXPECT_FALSE(player.IsVisible("ComebackPage/Buttons/Claim"));
    // Taken after the restart, because that ends the game to which an earlier world belonged.
    const World& world = WorldOf(player);
    const double earned = world.GetComebackCoin(GameOf(player).TimeToTick(world.comebackTime));
    const double energy = world.GetComebackEnergy(GameOf(player).TimeToTick(world.comebackTime));
    ASSERT_GT(earned, 0);
    ASSERT_GT(energy, 0);
    const double coins = world.coins;
    const double energyBefore = world.energy;

    player.Tap("ComebackPage/Claim#close");
    EXPECT_NEAR(world.coins - coins, 2 * earned, 0.01 * earned);
    EXPECT_NEAR(world.energy - energyBefore, 2 * energy, 0.01 * energy);
    EXPECT_EQ(world.comebackTime.value(), TimeSpan::zero());
    player.Wait(1);
    EXPECT_FALSE(player.IsVisible("ComebackPage"));
}

}  // namespace
}  // namespace VSK
