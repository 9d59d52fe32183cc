/*
 * Starts scenarios at startup, when a building is added, when the coins reach a number, or when
 * upgrades are tried in quick succession. The triggers end in `Play` or `PlayOnce`, which start at
 * most one waiting task per tutorial; that task waits until the guide is free and then hands the
 * scenario to the game's player. `waiting_` turns away further requests meanwhile, and a `shown`
 * flag, where there is one, keeps a scenario from being repeated. Tasks that wait for a building
 * share its ownership.
 */
#include "game/tutorial/scenario_tutorials.h"

#include "engine/core/time.h"
#include "game/chest/treasure_chest.h"
#include "game/home/best_upgradable.h"
#include "game/honey/honey.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/scenario/scenario_player.h"
#include "game/world/world.h"

namespace VSK {

namespace {

/// Lets a new building be seen before it is spoken of.
constexpr double kSettleSeconds = 1;
// A longer pause between two tries starts the count over.
constexpr double kStreakGapSeconds = 2;

}  // namespace

// A request made while another waits is dropped, not queued, even if it names a different
// scenario.
void ScenarioTutorial::Play(const ScenarioConfig& scenario) const {
    if (!waiting_) waiting_ = context().StartTask(PlayWhenFree(&scenario, nullptr));
}

// The task keeps the address of `shown` and writes to it later, so the flag has to live as long as
// the task, as a member of the tutorial does.
void ScenarioTutorial::PlayOnce(const ScenarioConfig& scenario, bool& shown) const {
    if (!shown && !waiting_) waiting_ = context().StartTask(PlayWhenFree(&scenario, &shown));
}

bool ScenarioTutorial::IsGuideFree() const {
    return IsHomeOnTop() && game().viewable->noCutscene && !game().scenarioPlayer->scenario.value();
}

Task<> ScenarioTutorial::PlayWhenFree(const ScenarioConfig* scenario, bool* shown) const {
    // By the end of the frame the home page's targets are back in the scene, unless a page has opened meanwhile.
    do {
        // The guide can be free here and taken by the end of the same frame, for instance by a
        // page that opens. The loop then waits again.
        co_await Until([this] { return IsGuideFree(); });
        co_await EndOfFrame();
    } while (!IsGuideFree());
    // The flag is set only now, not at the request, so a wait that never ends in a scenario leaves
    // it false. A null flag means that the scenario may play every time.
    if (shown && std::exchange(*shown, true)) co_return;
    game().scenarioPlayer->Play(*scenario);
}

// The pointer is taken by value so that the coroutine's frame owns a share. A reference could
// dangle once the caller has returned and the task is still waiting.
Task<> ScenarioTutorial::WaitUntilPlaced(std::shared_ptr<const Buildee> buildee) const {
    co_await Until([&] { return world().IsPlaced(*buildee); });
    co_await EndOfFrame();
}

// Uses `Play` without a flag, so later buildings are introduced too. Two that are placed while the
// guide is busy share one scenario.
Task<> ScenarioTutorial::Introduce(std::shared_ptr<Buildee> buildee, const ScenarioConfig* scenario) const {
    co_await WaitUntilPlaced(buildee);
    Play(*scenario);
}

void StartupScenarioTutorialConfig::Describe(Type<StartupScenarioTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("scenario", &StartupScenarioTutorialConfig::scenario, Required{});
}

void StartupScenarioTutorial::Describe(Type<StartupScenarioTutorial>& type) {
    type.Base<Thing>();
    type.Field("shown", &StartupScenarioTutorial::shown, JsonDataAttribute{});
}

void StartupScenarioTutorial::OnContext() {
    context().StartTask(Welcome());
}

Task<> StartupScenarioTutorial::Welcome() {
    co_await EndOfFrame();
    PlayOnce(*config().scenario, shown);
}

void AbcNumbersTutorialConfig::Describe(Type<AbcNumbersTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("openDescriptionStep", &AbcNumbersTutorialConfig::openDescriptionStep, Required{});
    type.Field("coins", &AbcNumbersTutorialConfig::coins);
}

void AbcNumbersTutorial::Describe(Type<AbcNumbersTutorial>& type) {
    type.Base<Thing>();
    type.Field("Shown", &AbcNumbersTutorial::Shown, JsonDataAttribute{});
}

void AbcNumbersTutorial::OnContext() {
    AfterResourcesChange([this] {
        // Holds at every later check as well, once the coins are there; `PlayOnce` ignores the
        // repeats.
        if (world().coins >= config().coins) PlayOnce(*config().openDescriptionStep, Shown);
    });
}

void IntroTutorialConfig::Describe(Type<IntroTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("buildee", &IntroTutorialConfig::buildee, Required{});
    type.Field("scenario", &IntroTutorialConfig::scenario, Required{});
}

void IntroTutorial::Describe(Type<IntroTutorial>& type) {
    type.Base<Thing>();
    type.Field("shown", &IntroTutorial::shown, JsonDataAttribute{});
}

void IntroTutorial::OnContext() {
    Listen<BuildeeAddedSignal>([this](const auto& signal) {
        if (&signal.buildee.config() == &config().buildee->config()) context().StartTask(GetReady());
    });
    // Catches the case where a page covered the home page when the settling time ended. If the
    // building came at second 10 and a page is open until 14, the try at 11 does nothing and the
    // change at 14 leads to the next one.
    Listen<NavigatorChangedSignal>([this](const auto&) {
        // By the end of the frame the home page's targets are back in the scene.
        if (ok && !shown) Defer([this] { TryPlay(); });
    });
}

Task<> IntroTutorial::GetReady() {
    co_await Seconds(kSettleSeconds);
    ok = true;
    TryPlay();
}

void IntroTutorial::TryPlay() {
    // Makes no request while the home page is covered, and leaves it to the next navigator change.
    if (IsHomeOnTop()) PlayOnce(*config().scenario, shown);
}

void MushroomBuildeeTutorialConfig::Describe(Type<MushroomBuildeeTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("buildee", &MushroomBuildeeTutorialConfig::buildee, Required{});
    type.Field("openMushroomStep", &MushroomBuildeeTutorialConfig::openMushroomStep, Required{});
}

void MushroomBuildeeTutorial::Describe(Type<MushroomBuildeeTutorial>& type) {
    type.Base<Thing>();
    type.Field("Shown", &MushroomBuildeeTutorial::Shown, JsonDataAttribute{});
}

void MushroomBuildeeTutorial::OnContext() {
    Listen<BuildeeAddedSignal>([this](const auto& signal) {
        if (&signal.buildee.config() == &config().buildee->config())
            context().StartTask(Present(Share(signal.buildee)));
    });
}

// The settling time counts from the arrival, not the purchase: a building that needs 5 seconds to
// reach its slot is presented after about 6. Later turbines of the kind also pass through here,
// but `PlayOnce` stops them.
Task<> MushroomBuildeeTutorial::Present(std::shared_ptr<Buildee> turbine) {
    co_await WaitUntilPlaced(turbine);
    co_await Seconds(kSettleSeconds);
    PlayOnce(*config().openMushroomStep, Shown);
}

void HoneyBuildeeTutorialConfig::Describe(Type<HoneyBuildeeTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("openHoneyStep", &HoneyBuildeeTutorialConfig::openHoneyStep, Required{});
}

void HoneyBuildeeTutorial::OnContext() {
    Listen<BuildeeAddedSignal>([this](const auto& signal) {
        // Goes by class, not by config, so honey pots of different kinds all qualify.
        if (!dynamic_cast<Honey*>(&signal.buildee)) return;
        context().StartTask(Introduce(Share(signal.buildee), config().openHoneyStep));
    });
}

void TreasureChestTutorialConfig::Describe(Type<TreasureChestTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("openChestStep", &TreasureChestTutorialConfig::openChestStep, Required{});
}

void TreasureChestTutorial::OnContext() {
    Listen<BuildeeAddedSignal>([this](const auto& signal) {
        if (!dynamic_cast<TreasureChest*>(&signal.buildee)) return;
        context().StartTask(Introduce(Share(signal.buildee), config().openChestStep));
    });
}

void UpgradeHoldTutorialConfig::Describe(Type<UpgradeHoldTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("scenario", &UpgradeHoldTutorialConfig::scenario, Required{});
    type.Field("numOfUpgrades", &UpgradeHoldTutorialConfig::numOfUpgrades);
}

void UpgradeHoldTutorial::Describe(Type<UpgradeHoldTutorial>& type) {
    type.Base<Thing>();
    type.Field("shown", &UpgradeHoldTutorial::shown, JsonDataAttribute{});
}

void UpgradeHoldTutorial::OnContext() {
    Listen<TryUpgradeSignal>([this](const auto& signal) {
        // The gap is measured from the previous try, not the first. Tries at seconds 10, 11.5 and
        // 13 count 1, 2, 3, and one at 15.1 starts again at 1. The very first try gives 1 on
        // either branch, as `num` starts at 0.
        num = Time::Now() > lastTime + kStreakGapSeconds ? 1 : num + 1;
        lastTime = Time::Now();
        // Tries that cannot upgrade still count towards the streak, but the scenario is requested
        // only at one that can. As the count may exceed the limit, a later try in the same streak
        // can still bring it up.
        if (num >= config().numOfUpgrades && signal.bestUpgradableViewable.canUpgrade)
            PlayOnce(*config().scenario, shown);
    });
}

}  // namespace VSK
