/*
 * Follows rewarded ads from request to payout. Ensure starts a load, Show plays the ad, and both
 * stay pending until Answer polls the SDK, so a test can act between question and answer. The
 * callback counts into rewards, and log.infos, emptied after the setup, holds the events of the
 * test alone.
 */
#include "game/ads/ad_button.h"

#include "game/ads/no_ad.h"
#include "services/network/network_ad_service.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using testing::ElementsAre;

/// Buttons over the network's ad service, whose stand-in answers at the next poll.
class AdButtonTest : public GameTest {
protected:
    AdButtonTest() {
        Start();
        auto& network = stage.scene().Create("Ads").AddComponent<NetworkAdService>();
        // Only gift has an ad unit here, so the name unlisted fails to load.
        network.ads = {{"gift", "unit"}};
        auto& services = ServiceManager::instance->config->services;
        // Goes to the front, ahead of the services already configured.
        services.insert(services.begin(), &network);
        scope = game().context().AppendToContext();
        button = MakeButton();
        log.infos.clear();
    }

    std::shared_ptr<AdButtonViewable> MakeButton() {
        return std::make_shared<AdButtonViewable>(*scope, [this](const ServiceAdReward&) { ++rewards; });
    }
    void Answer() { headless.adSdk.Poll(); }

    std::shared_ptr<Context> scope;
    std::shared_ptr<AdButtonViewable> button;
    int rewards = 0;
};

TEST_F(AdButtonTest, AWatchedAdPaysOnceAndLoadsTheNextOnce) {
    button->Ensure("gift");
    button->Show();
    Answer();
    // The ad is already loaded, so this Ensure must add no second Request. The closing Request is
    // the reload after the payout; it has no Loaded, as nothing polls again.
    button->Ensure("gift");
    button->Show();
    EXPECT_TRUE(button->isShowing());
    Answer();

    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Request RewardedVideo gift  0", "Loaded RewardedVideo gift  0",
                                               "Show RewardedVideo gift  0", "RewardReceived RewardedVideo gift  0",
                                               "Request RewardedVideo gift  0"));
}

TEST_F(AdButtonTest, AFailedLoadOffersARetry) {
    button->Ensure("unlisted");
    Answer();
    EXPECT_EQ(log.TakeErrors().size(), 1);
    EXPECT_TRUE(button->isNotLoaded);

    button->Setup("gift");
    button->Retry();
    Answer();
    EXPECT_TRUE(button->isLoaded);
}

TEST_F(AdButtonTest, ARetryOnScreenShowsTheAdOnceItHasLoaded) {
    // With a view open on the button, a finished retry goes straight to showing; without one, as
    // in the test above, it stops at isLoaded.
    Spawn("components: [AdButtonView]").GetComponent<AdButtonView>()->OpenView(button);
    button->Ensure("unlisted");
    Answer();
    log.TakeErrors();

    button->Setup("gift");
    button->Retry();
    Answer();
    EXPECT_TRUE(button->isShowing());
}

TEST_F(AdButtonTest, ASharedAdIsDroppedByTheOthersAndReloadedOnlyByThoseOnScreen) {
    const auto hidden = MakeButton();
    const auto shown = MakeButton();
    Spawn("components: [AdButtonView]").GetComponent<AdButtonView>()->OpenView(shown);
    for (const auto& each : {button, hidden, shown}) each->Ensure("gift");
    Answer();

    button->Show();
    // One ad served all three buttons. Showing it empties the others, and only shown, which is
    // open in a view, loads again at once.
    EXPECT_TRUE(hidden->isNotLoaded);
    EXPECT_TRUE(shown->isBusy);
}

TEST_F(AdButtonTest, AFreeButtonPaysOnceWithoutAnAdAndNoAdsPaysEveryTime) {
    button->Ensure("gift");
    button->MakeFree();
    Answer();
    EXPECT_FALSE(button->isLoaded);
    button->Show();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(button->isNoAd);

    game().noAd->Activate(std::chrono::hours(1));
    log.infos.clear();
    button->Ensure();
    button->Show();
    button->Show();
    EXPECT_EQ(rewards, 3);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("no_ad_claimed", "no_ad_claimed"));
}

TEST_F(AdButtonTest, ButtonsMadeUnderNoAdsNeedAnAdOnceItRunsOut) {
    game().noAd->Activate(std::chrono::hours(1));
    const auto tapped = MakeButton();
    for (const auto& each : {button, tapped}) each->Ensure("gift");
    // The pass lasts one hour and the clock moves two, so both buttons were prepared under a pass
    // that has ended. Ensure and Show must each notice and start a load instead of paying.
    headless.clock.SetUtcNow(game().GetNow() + std::chrono::hours(2));

    button->Ensure();
    tapped->Show();
    EXPECT_EQ(rewards, 0);
    for (const auto& each : {button, tapped}) EXPECT_TRUE(each->isBusy);
    Answer();
    tapped->Show();
    EXPECT_TRUE(tapped->isShowing());
}

TEST_F(AdButtonTest, AnOwnerThatLeftWhileItsAdLoadedOrPlayedIsNotCalled) {
    // The temporary pointer is gone at the end of this statement, with the load still open.
    MakeButton()->Ensure("gift");
    button->Ensure("gift");
    Answer();
    button->Show();
    // Disposed while the ad plays, so the reward must not reach the callback.
    scope->Dispose();
    Answer();
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace VSK
