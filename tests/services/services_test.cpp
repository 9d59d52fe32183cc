/*
 * Checks the services beneath the game: rewarded ads from a network and from the sample, analytics
 * and signing in. The network tests put a counting ad SDK into an otherwise ordinary headless
 * host, and answers arrive when it is polled. The other tests run on the stage fixture with small
 * stand-alone services. Callbacks append to lists, so most checks compare the order of events as
 * well as their number.
 */
#include "platform/ad_sdk.h"
#include "services/auth_service.h"
#include "services/network/event_analytics_service.h"
#include "services/network/network_ad_service.h"
#include "services/sample/sample_ad_service.h"
#include "services/types.h"
#include "tests/support/stage_fixture.h"

namespace ServiceSystem {
namespace {

using Engine::Task;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// The desktop's ad network, with its loads counted and a way to make them throw.
class WatchedAdSdk final : public Platform::AdSdk {
public:
    void Initialize(std::function<void(const std::string&)> done) override { sdk_.Initialize(std::move(done)); }
    void LoadRewarded(const std::string& unitId, LoadCallback done) override {
        // Throws before the unit is noted, so loads holds just the requests that were passed on.
        if (broken) throw std::runtime_error("broken");
        loads.push_back(unitId);
        sdk_.LoadRewarded(unitId, std::move(done));
    }
    void Poll() override { sdk_.Poll(); }

    std::vector<std::string> loads;
    bool broken = false;

private:
    Platform::DesktopAdSdk sdk_;
};

class NetworkAdTest : public testing::Test {
protected:
    NetworkAdTest() {
        // Keys "a" and "b" lead to the same unit, which is what the sharing test needs; a key that
        // is not listed falls back to the unit "default".
        service.defaultAd = {"", "default"};
        service.ads = {{"a", "shared"}, {"b", "shared"}};
    }

    void Load(const std::string& key) {
        // Both callbacks append, so ads[0] is the first answer received and a repeated answer
        // shows up as another entry.
        service.LoadRewarded(
            key, [this](const auto& ad) { ads.push_back(ad); },
            [this](const ServiceAdError& error) { errors.push_back(error.message); });
    }

    LogRecorder log;
    Platform::HeadlessHost headless;
    WatchedAdSdk sdk;
    const Platform::Host& base = headless.host();
    // The headless host with its ad SDK replaced. It refers to members declared above it and is
    // used by the stage below, so the order of these members matters: they are built from top to
    // bottom and destroyed in reverse.
    Platform::Host host{base.clock, base.gpu,           base.keyboard, base.audio, base.prefs,
                        base.http,  base.notifications, base.launcher, sdk,        base.analyticsSdk};
    Engine::Stage stage{host, ShippedContent()};
    NetworkAdService service;
    std::vector<std::shared_ptr<ServiceAd>> ads;
    std::vector<std::string> errors;
};

TEST_F(NetworkAdTest, CallersOfOneUnitShareOneLoadUntilTheAdIsShown) {
    Load("a");
    Load("b");
    sdk.Poll();
    // The ad is loaded by now and not yet shown, so this call is answered without another poll.
    Load("b");
    ASSERT_THAT(ads, ElementsAre(ads[0], ads[0], ads[0]));
    // The shared ad carries the key of the caller who started the load, even for those who asked
    // with "b".
    EXPECT_EQ(ads[0]->key, "a");

    std::vector<std::string> events;
    ads[0]->onDestroyed.AddListener([&] { events.emplace_back("destroyed"); });
    service.ShowRewarded(ads[0], {.onReward = [&](const auto&) { events.emplace_back("reward"); },
                                  .onClosed = [&] { events.emplace_back("closed"); }});
    // Asked before the next poll, and still a new load: showing an ad frees its unit at once,
    // without waiting for the ad to close. That gives "shared" its second entry below.
    Load("a");
    Load("unlisted");
    sdk.Poll();
    EXPECT_THAT(events, ElementsAre("destroyed", "reward", "closed"));
    EXPECT_THAT(sdk.loads, ElementsAre("shared", "shared", "default"));
}

TEST_F(NetworkAdTest, ALoadThatThrowsFailsAndFreesItsUnit) {
    sdk.broken = true;
    Load("a");
    // The failure arrives within the call itself, with no poll in between.
    EXPECT_THAT(errors, ElementsAre("broken"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));

    sdk.broken = false;
    // If the failed load still counted as under way, this call would wait for an answer that never
    // comes, and ads would stay empty.
    Load("a");
    sdk.Poll();
    EXPECT_THAT(ads, SizeIs(1));
}

TEST_F(NetworkAdTest, AnAdThatCannotBeShownIsDroppedSoThatARetryLoadsAnother) {
    Load("a");
    sdk.Poll();
    // Destroys the platform's ad behind the service's back, so the service still holds an ad that
    // can no longer be shown.
    std::any_cast<std::shared_ptr<Platform::RewardedAd>>(ads.at(0)->ad)->Destroy();
    service.ShowRewarded(ads[0], {.onFailed = [&](const ServiceAdError& error) { errors.push_back(error.message); }});
    EXPECT_THAT(errors, SizeIs(1));

    Load("a");
    sdk.Poll();
    // The list still holds the first ad, so the second cannot have taken over its address and the
    // comparison is reliable.
    EXPECT_NE(ads.at(1), ads[0]);
}

using ServiceTest = StageTest;

TEST_F(ServiceTest, TheSampleAdLoadsInASecondOrTwoAndCannotShowWithoutItsScreen) {
    Sample::SampleAdService service;
    std::string failure;
    service.ShowRewarded("gift", {.onFailed = [&](const ServiceAdError& error) { failure = error.message; }});
    // Nothing may happen in the first 0.9 seconds. By 2.1 seconds in all the load must be over,
    // and the show then fails because no manager was set up.
    RunSeconds(0.9);
    EXPECT_EQ(failure, "");
    RunSeconds(1.2);
    EXPECT_EQ(failure, "no manager");
}

TEST_F(ServiceTest, ASampleAdShownOverAnotherSkipsTheFirstAndPaysOnlyTheSecond) {
    // Has to come before the template below, whose text names SampleAdManager as a component.
    RegisterTypes();
    Sample::SampleAdService service;
    service.managerTemplate =
        Template(
            "components: [{SampleAdManager: {videoPlayer: Video, panel: Panel, loading: Loading, display: Display}}]\n"
            "children: [{name: Panel, children: [{name: Loading}, {name: Display, children: [{name: Video}]}]}]")
            .GetComponent<Sample::SampleAdManager>();
    service.Init();
    std::vector<std::string> outcomes;
    const auto watch = [&](const std::string& name) {
        // The ad is made by hand as one already loaded, so showing it needs no loading time.
        service.ShowRewarded(std::make_shared<ServiceAd>("gift", std::string("sample")),
                             {.onReward = [&, name](const ServiceAdReward&) { outcomes.push_back(name + " paid"); },
                              .onFailed = [&, name](const ServiceAdError&) { outcomes.push_back(name + " skipped"); }});
    };
    watch("first");
    watch("second");
    // By now the second ad has pushed the first aside, so the reward goes to the second alone.
    service.manager->Reward();
    EXPECT_THAT(outcomes, ElementsAre("first skipped", "second paid"));
}

TEST_F(ServiceTest, AnalyticsReachesTheNetworkInItsOwnCodes) {
    EventAnalyticsService service;
    service.NewResourceEvent(ResourceFlowType::Source, "coin", 7, "reward", "shop");
    service.NewResourceEvent(ResourceFlowType::Sink, "coin", 7, "reward", "shop");
    service.NewAdEvent(AdAction::Loaded, AdType::AppOpen, "gift", "", 9);
    // These cast values have to come out as 0 and 0 instead of passing through as 7 and 8.
    service.NewAdEvent(static_cast<AdAction>(7), static_cast<AdType>(8), "gift", "", 9);
    EXPECT_THAT(log.infos,
                ElementsAre(HasSubstr("1 coin"), HasSubstr("2 coin"), HasSubstr("6 7 gift"), HasSubstr("0 0 gift")));
}

/// Registers anyone, refuses every login, and breaks on an empty token.
class StrictAuthService final : public AuthService {
    void CallRegister(const AuthBox& box, OnSucceeded onSucceeded, OnFailed /*onFailed*/) override {
        // Deliberately not an AuthServiceException, which sets this failure apart from the refusal
        // in CallLogin.
        if (box.token.empty()) throw std::logic_error("no token");
        onSucceeded(box);
    }
    void CallLogin(OnSucceeded /*onSucceeded*/, OnFailed onFailed) override { onFailed(AuthServiceException("who?")); }
};

Task<> Collect(Task<bool> request, std::vector<bool>* answers) {
    // If the request throws, co_await passes the exception on and nothing is added, so a missing
    // answer means a failure that got through.
    answers->push_back(co_await request);
}

TEST_F(ServiceTest, ARefusedSignInAnswersFalseAndAnyOtherFailurePassesThrough) {
    StrictAuthService service;
    AuthService::Result registered, refused, broken;
    std::vector<bool> answers;
    stage.StartTask(Collect(service.RegisterAsync({"me"}, registered), &answers));
    stage.StartTask(Collect(service.LoginAsync(refused), &answers));
    stage.StartTask(Collect(service.RegisterAsync({}, broken), &answers));

    // Three requests give two answers: the refused login counts as false, while the broken
    // registration ends its task without one.
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(registered->value.value().token, "me");
    EXPECT_STREQ(refused->exception.value().what(), "who?");
    // The result records refusals by the service; any other exception leaves it empty and ends up
    // in the stage's error log.
    EXPECT_FALSE(broken->exception);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no token")));
}

}  // namespace
}  // namespace ServiceSystem
