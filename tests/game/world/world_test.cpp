/*
 * Plays the garden through its fixture: cups are brewed and sold, plants and turbines run, areas
 * open, time away is paid and state is loaded and saved. Tests drive time with Tick for game
 * ticks, RunFrames or RunSeconds for pages and delayed messages, and PassedTime for absence, and
 * these are not interchangeable. Results are read from balances, signals, pages and analytics
 * events. The last tests load config with a value out of bounds and expect an error that names the
 * field.
 */
#include <nlohmann/json.hpp>

#include "game/dialogs/alert_page.h"
#include "game/dialogs/toaster.h"
#include "game/flagger/flagger.h"
#include "game/plant/plant.h"
#include "game/rewards/comeback_page.h"
#include "game/roadmap/roadmap.h"
#include "game/save/game_data.h"
#include "game/tea/tea_machine.h"
#include "game/turbine/turbine.h"
#include "game/world/area.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using testing::Contains;
using testing::ElementsAre;

class WorldTest : public GameTest {
protected:
    WorldTest() { Start(); }

    TeaMachine& machine() const { return *world().GetEntity<TeaMachine>(); }
    // A cup takes one tick more than createTime, so Brew(6) makes exactly six.
    void Brew(int cups) const { Tick(cups * (machine().config().createTime + 1)); }

    // Leaves the building still activating, where those from Build already work; several tests
    // rely on that difference. The cast throws for a key that is not a buildee's.
    Buildee& Buy(std::string_view key) const {
        return world().AddNewBuildee(dynamic_cast<const BuildeeConfig&>(game().config().GetEntityKey(key)->config()));
    }
};

TEST_F(WorldTest, SixthCupSellsTheOldestAtHalfPrice) {
    std::string order;
    SignalBroker::WithContext(world().context())
        .Listen<CreateTeaSignal>([&](const auto&) { order += 'c'; })
        .Listen<AutoSellTeaSignal>([&](const auto&) { order += 'a'; });

    Brew(6);

    EXPECT_EQ(order, "cccccca");
    EXPECT_EQ(world().teas.Count(), 5);
    // The cups are all of the machine's own tea at one price, so one that is left can stand for
    // the one that was sold.
    EXPECT_EQ(world().coins, 300 + world().teas[0]->price / 2);
}

TEST_F(WorldTest, ManyBuildingsLoadAndASurplusOfCupsSellsWithOneChangeOfEachList) {
    constexpr int kStored = 200;
    WorldData data = world().SaveData();
    // Of every kind of building, far beyond the most the garden holds of each.
    std::vector<std::string> kinds;
    for (const EntityEntry* entry : game().config().entities) {
        if (dynamic_cast<const BuildeeConfig*>(&entry->config())) kinds.push_back(entry->config().key());
    }
    ASSERT_GE(kinds.size(), 2u);
    // Ids run from lastId + 1 to lastId + 200 while lastId itself stays as it was, which the load
    // has to notice and note.
    for (int i = 0; i < kStored; ++i) data.entities.push_back({kinds[i % kinds.size()], data.lastId + 1 + i});
    int changes = 0;
    const auto counted = [&changes] { ++changes; };
    const Subscription entities = world().entities.onChanged.Subscribe(counted);
    const std::vector<std::string>& notes = SaveRepairs::Of(world().context()).notes;
    const std::size_t notedBefore = notes.size();
    world().LoadData(data);
    EXPECT_EQ(changes, 1);
    for (const auto& [kind, most] : world().MostHeldOfKinds()) {
        const auto held = std::ranges::count(world().entities, kind, [](const auto& each) { return &each->config(); });
        EXPECT_LE(held, most) << kind->key();
    }
    const std::vector noted(notes.begin() + static_cast<std::ptrdiff_t>(notedBefore), notes.end());
    EXPECT_THAT(noted,
                Contains(fmt::format("lastId {} is below the stored id {}", data.lastId, data.lastId + kStored)));
    // One note for lastId and at most one for each kind, however many buildings were dropped.
    EXPECT_LE(noted.size(), 1 + kinds.size());

    const auto cup = [&] { return world().GetTeaCreators().front()->CreateTea(); };
    // Added straight to the list, past the limit, because AddTea would sell the surplus on the
    // way.
    for (int i = 0; i < kStored; ++i) world().teas.Add(cup());
    double paid = 0;
    int sold = 0;
    SignalBroker::WithContext(world().context()).Listen<AutoSellTeaSignal>([&](const auto& signal) {
        paid += signal.price;
        ++sold;
    });
    const double coins = world().coins;
    changes = 0;
    const Subscription teas = world().teas.onChanged.Subscribe(counted);
    const Subscription balance = world().coins.onChanged.Subscribe(counted);
    world().AddTea(cup());
    // All the subscriptions share one counter. Three is the total for the whole sale, though with
    // room for 5 cups it sells 200 + 1 - 5 = 196.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(sold, kStored + 1 - world().config().maxTeas);
    EXPECT_EQ(world().teas.Count(), world().config().maxTeas);
    EXPECT_DOUBLE_EQ(world().coins, coins + paid);
}

TEST_F(WorldTest, ACupIsSoldOnceAndLeavesNoScopeBehind) {
    RunFrames();
    const std::size_t scopes = Context::LiveCount();
    Brew(1);
    // Holds the cup beyond its first sale so that the second call has a live object, and must let
    // go of it before the scopes are counted.
    auto cup = world().teas[0];
    const double price = cup->price;

    world().SellTea(*cup);
    world().SellTea(*cup);
    world().GetTeaTotalPrice();
    cup.reset();
    RunFrames();

    EXPECT_EQ(world().coins, 300 + price);
    EXPECT_EQ(Context::LiveCount(), scopes);
}

TEST_F(WorldTest, TheMachineServesTheActivatedCreatorsInTurn) {
    Build("mint");
    Buy("saffron");
    Build("apple");

    // Four cups for three working creators: the turn skips the saffron, which is still activating,
    // and comes back to the machine.
    Brew(4);

    std::vector<std::string> kinds;
    for (const auto& tea : world().teas) kinds.push_back(tea->config().key());
    EXPECT_THAT(kinds, ElementsAre("simple", "mint", "apple", "simple"));
}

TEST_F(WorldTest, TimeAwayPaysHalfAndPlantsStillActivatingDiluteIt) {
    // Only creators that work add to this sum; the saffron bought next counts in the 3 that
    // divides it below but brings no price.
    const double prices = machine().price().GetAt(0) + Build<Plant>("mint").price().GetAt(0);
    Buy("saffron");
    game().PassedTime(std::chrono::seconds(60));

    // Claiming more than the 60 seconds that are due pays nothing and leaves them to be claimed.
    world().ClaimComeback(std::chrono::seconds(61), 2);
    EXPECT_EQ(world().coins, 300);
    world().ClaimComeback(std::chrono::seconds(60), 2);

    // The 60 seconds away count as 1800, at 30 for each. That makes 1800 / createTime cups at a
    // third of prices, halved for absence and doubled by the claim's 2.
    EXPECT_DOUBLE_EQ(world().coins, 300 + 2 * prices * 0.5 / (3 * machine().config().createTime) * 1800);
    EXPECT_EQ(world().comebackTime.value(), TimeSpan::zero());
}

TEST_F(WorldTest, APaymentNeedsTheWholeAmountAndIsReported) {
    world().coins.SetValue(1000);

    EXPECT_FALSE(world().TryPurchaseCoin(1000.01, "dear"));
    EXPECT_TRUE(world().TryPurchaseCoin(1000, "exact"));
    EXPECT_TRUE(world().TryPurchaseGem(50, "gems"));

    EXPECT_EQ(world().coins, 0);
    // The report gives 3 for the 1000 coins but the plain 50 for the gems.
    EXPECT_THAT(AnalyticsEvents(), Contains("Sink coin 3 purchase exact"));
    EXPECT_THAT(AnalyticsEvents(), Contains("Sink gem 50 purchase gems"));
}

TEST_F(WorldTest, EveryRewardThatIsPaidIsWrittenOnTheNextTick) {
    const std::pair<std::string_view, std::function<void()>> payments[] = {
        {"doubled by an ad", [&] { world().GiveReward({RewardType::Coin, 100}, "gnome_reward_double", false); }},
        {"time away",
         [&] {
             game().PassedTime(std::chrono::hours(1));
             ComebackPage::Do(world())->Claim();
         }},
    };
    game().Save();
    for (const auto& [name, pay] : payments) {
        SCOPED_TRACE(name);
        // Lets a save left over from the payment before be written, so that only this payment can
        // account for the next one.
        Tick();
        const double before = world().coins;
        pay();
        Tick();

        ASSERT_GT(world().coins, before);
        EXPECT_EQ(Json::parse(StoredText())["worlds"]["garden"]["coins"], world().coins.value());
    }
}

TEST_F(WorldTest, AnUpgradeIsAnnouncedAndTheBestOneIgnoresWhatIsActivating) {
    // The loop below ends only at level 20, so the balance has to cover each upgrade on the way.
    world().coins.SetValue(1e6);
    Buy("simple");
    while (machine().level().level < 20) machine().TryUpgrade();

    EXPECT_EQ(game().viewable->toaster->items[0]->toastText.value(), "Teapot house Level 1 upgraded to 2!");
    // The machine wins even at level 20 with a new plant beside it, because that plant is still
    // activating.
    EXPECT_EQ(world().GetBestUpgradable(), &machine());
}

TEST_F(WorldTest, AccelerationDoublesTicksButNotTimeAway) {
    Buildee& plant = Buy("simple");
    plant.activateLeftTime.SetValue(121);
    plant.AccelerateActivation();

    game().PassedTime(std::chrono::seconds(2));
    Tick(30);
    // From 121, the 2 seconds away take 60 and the 30 doubled ticks take another 60, which leaves
    // 1. Doubling the absence too would have used up the time.
    EXPECT_EQ(plant.activateLeftTime, 1);
    Tick();
    // A doubled tick would take 2 from the 1 that is left, and the count stops at zero.
    EXPECT_EQ(plant.activateLeftTime, 0);

    // Nothing is left to skip, so no gems are taken.
    plant.SkipActivation();
    EXPECT_EQ(game().gems, 100);
}

TEST_F(WorldTest, AFullTurbinePaysHalfByItselfAndATapCollectsTheRest) {
    auto& turbine = Build<Turbine>("mushroom");
    const double step = turbine.price().GetAt(0);

    // Once maxTime fills it, the turbine pays out half by itself and gives up the other half. The
    // further time adds one step, so the tap brings that step and not the second half.
    Tick(turbine.config().maxTime + turbine.config().time);
    EXPECT_DOUBLE_EQ(world().energy, turbine.GetMaxEnergy() / 2);
    turbine.OnTap();

    EXPECT_DOUBLE_EQ(world().energy, turbine.GetMaxEnergy() / 2 + step);
    EXPECT_EQ(turbine.energy, 0);
}

TEST_F(WorldTest, AFullGardenOpensANeighbourAndAtLastFillsTheStorage) {
    NavigatorViewable& navigator = *game().viewable->navigator;
    while (!world().IsSlotsFull()) Build("mint");
    // Taken before the next building, since opening an area changes which ones lie on the edge.
    const std::vector<Area*> edge = world().GetEdgeAreas();

    const Buildee& settler = Build("mint");
    // The message comes after a delay, and the building gets its slot only once the page is
    // closed.
    RunSeconds(1.1);
    EXPECT_EQ(navigator.Get<AlertPage>()->message, "New area unlocked!");
    EXPECT_FALSE(world().IsPlaced(settler));
    navigator.Pop<AlertPage>();
    RunFrames();
    EXPECT_THAT(edge, Contains(&settler.GetMySlot()->area()));
    EXPECT_FALSE(navigator.Has<EmptyPage>());

    // Each pass opens one more area if it can and fills at most one slot. The loop ends when no
    // area is left to open and no slot is free.
    while (world().UnlockEdgeArea() || !world().IsSlotsFull()) {
        if (!world().IsSlotsFull()) Build("mint");
    }
    EXPECT_FALSE(world().IsPlaced(Build("mint")));
    EXPECT_EQ(navigator.Get<AlertPage>()->message, "No empty slot!\nwill be added to your storage");
}

TEST_F(WorldTest, TheRoadmapLightsItsBadgeAndASecondBuildingKeepsTheFirstOnesLevel) {
    const auto badge = world().GetFlaggerState("craft/");
    EXPECT_FALSE(badge->state);
    for (const auto& area : world().areas) area->unlocked.SetValue(true);
    world().coins.SetValue(1e30);
    EXPECT_TRUE(badge->state);

    while (Buildee* bought = world().roadmap->PurchaseCurrent()) {
        // Each turbine gets one level when bought, so level 2 is reached only if a later one of
        // its kind starts from the level of the first.
        if (auto* turbine = dynamic_cast<Turbine*>(bought)) turbine->level().LevelUp();
    }

    EXPECT_FALSE(badge->state);
    EXPECT_THAT(AnalyticsEvents(), Contains("page_craft:craft_roadmap_unlock_item:01_simple"));
    EXPECT_TRUE(
        std::ranges::any_of(world().GetEntities<Turbine>(), [](auto* each) { return each->level().level == 2; }));
}

TEST_F(WorldTest, AListenerIsReplacedInPlaceAndOutlastsItsScopeOnlyInTheRunningDispatch) {
    std::string calls;
    const auto doomed = world().context().AppendToContext();
    // This handler must never run: listening again through the same binder replaces it but keeps
    // its place, ahead of the one that adds 'b'.
    SignalBinder& first = SignalBroker::WithContext(world().context()).Listen<GameLoadedSignal>([](auto&) { FAIL(); });
    SignalBroker::WithContext(*doomed).Listen<GameLoadedSignal>([&](auto&) { calls += 'b'; });
    first.Listen<GameLoadedSignal>([&](auto&) {
        calls += 'a';
        doomed->Dispose();
    });

    // The first call gives "ab", as the scope that 'a' disposes still gets the signal being sent.
    // The second gives only "a".
    first.Call(GameLoadedSignal{});
    first.Call(GameLoadedSignal{});

    EXPECT_EQ(calls, "aba");
}

TEST_F(WorldTest, ACadenceBelowOneTickIsAContentError) {
    EXPECT_THAT(ErrorOf("{use: /config/tea_machine, createTime: 0}"),
                testing::HasSubstr("'createTime' must be at least 1"));
    EXPECT_THAT(ErrorOf("{use: /config/turbines, set: {mushroom: {time: 0}}}"),
                testing::HasSubstr("'time' must be at least 1"));
}

TEST_F(WorldTest, ATimeAPriceACountOrAnAmountOutOfBoundsIsAContentErrorWithItsValue) {
    // Number functions are checked as far as level 100000: 1 - 1 * 100000 gives the -99999 in the
    // first honey row. A range whose two ends are equal is refused as well.
    const std::pair<const char*, const char*> cases[] = {
        {"{use: /config/plants, set: {simple: {activationTime: -5}}}", "'activationTime' must be at least 0, not -5"},
        {"{use: /config/honey, activationSkipCost: {LinearNumberFunction: {b: 1, a: -1}}}",
         "'activationSkipCost' falls to -99999 at level 100000, and a price cannot be below 0"},
        {"{use: /config/honey, time: [9000, 9000]}",
         "'time' must end above where it starts, not run from 9000 to 9000"},
        {"{use: /config/honey, count: [0, 4]}", "'count' must be at least 1, not 0"},
        {"{use: /config/honey, adMultiplier: 0}", "'adMultiplier' must be at least 1, not 0"},
        {"{use: /config/turbines, set: {mushroom: {maxTime: -1}}}", "'maxTime' must be at least 0, not -1"},
        {"{use: /config/turbines, set: {mushroom: {energy: {LinearNumberFunction: {b: -2}}}}}",
         "'energy' falls to -2 at level 0, and an amount cannot be below 0"},
        {"{use: /config/tea_book, set: {simple: {level: {cost: {LinearNumberFunction: {b: -1}}}}}}",
         "'cost' falls to -1 at level 0, and a price cannot be below 0"},
        {"{use: /config/tea_book, set: {simple: {multiplier: {TeaPercentNumberFunction: {start: -0.1}}}}}",
         "'multiplier' falls to"},
        {"{use: /config/chest, items: [{time: -1, reward: {type: Coin, amount: 1}}]}",
         "'items.time' must be at least 0, not -1"},
        {"{use: /config/chest, items: [{time: 0, reward: {type: Coin, amount: -1}}]}",
         "'items.reward.amount' must be at least 0, not -1"},
        {"{use: /config/gnomes, gnomeMoveTime: 0}", "'gnomeMoveTime' must be at least 1, not 0"},
        {"{use: /config/gnomes, maxVisibleGnomes: -1}", "'maxVisibleGnomes' must be at least 0, not -1"},
        {"{use: /config/gnomes, maxGnomes: {LinearNumberFunction: {b: -1}}}",
         "'maxGnomes' falls to -1 at level 0, and a count cannot be below 0"},
        {"{use: /config/gnomes, set: {friday: {unlockAt: -1}}}", "'unlockAt' must be at least 0, not -1"},
        {"{use: /config/boosts, set: {bless: {chance: 1.5}}}", "'chance' must be at most 1, not 1.5"},
        {"{use: /config/boosts, set: {bless: {multiplier: 0}}}", "'multiplier' must be at least 1, not 0"},
        {"{use: /config/boosts, set: {mushroom: {multiplier: 0.5}}}", "'multiplier' must be at least 1, not 0.5"},
        {"{use: /config/boosts, set: {faster: {time: 0}}}", "'time' must be at least 1, not 0"},
        {"{use: /config/missions, pick: 0}", "'pick' must be at least 1, not 0"},
        {"{use: /config/missions, rewardsCount: -1}", "'rewardsCount' must be at least 0, not -1"},
        {"{use: /config/missions, rewards: [{type: Gem, amount: -10}]}",
         "'rewards.amount' must be at least 0, not -10"},
        {"{use: /config/shop, set: {gems_small: {reward: {type: Gem, amount: -10}}}}",
         "'reward.amount' must be at least 0, not -10"},
        {"{use: /config/game, ratingUs: {waitTime: -1}}", "'waitTime' must be at least 0, not -1"},
        {"{use: /config/game, maxComebackTime: -1}", "'maxComebackTime' must be at least 0, not -1"},
        {"{use: /config/game, openingTime: -1}", "'openingTime' must be at least 0, not -1"},
        {"{use: /config/tutorials, set: {upgrade_button: {roadmapIndex: -1}}}",
         "'roadmapIndex' must be at least 0, not -1"},
        {"{use: /config/tutorials, set: {upgrade_buildee: {level: -1}}}", "'level' must be at least 0, not -1"},
        {"{use: /config/tutorials, set: {tea_book_button: {level: -2}}}", "'level' must be at least 0, not -2"},
        {"{use: /config/tutorials, set: {lab: {fusionPoint: -1}}}", "'fusionPoint' must be at least 0, not -1"},
        {"{use: /config/tutorials, set: {abc_numbers: {coins: -1}}}", "'coins' must be at least 0, not -1"},
        {"{use: /config/tutorials, set: {upgrade_hold: {numOfUpgrades: 0}}}",
         "'numOfUpgrades' must be at least 1, not 0"},
        {"{use: /config/lab, skipInfuseCost: {config: {LinearNumberFunction: {b: -1}}}}",
         "'skipInfuseCost' falls to -1 at level 0"},
    };
    for (const auto& [yaml, error] : cases) EXPECT_THAT(ErrorOf(yaml), testing::HasSubstr(error)) << yaml;
}

TEST_F(WorldTest, ATeaPriceBelowZeroAtAnyLevelIsAContentError) {
    // The slope of -30 brings the price to 50 - 30 * 100000 = -2999950. The curve dips to -1 at
    // level 3 between two ends of 5, so checking the first and last level alone would pass it. A
    // price that overflows to -inf counts as below zero.
    const std::pair<const char*, const char*> cases[] = {
        {"{use: /config/tea_machine, teaPrice: {LinearNumberFunction: {b: 50, a: -30}}}",
         "'teaPrice' falls to -2999950 at level 100000"},
        {"{use: /config/plants, set: {simple: {price: {LinearNumberFunction: {b: -1}}}}}",
         "'price' falls to -1 at level 0"},
        {"{use: /config/plants, set: {simple: {price: {PriceUpgradeNumberFunction: {start: 1, multiplier: -2}}}}}",
         "'price' falls to -inf at level 100000"},
        {"{use: /config/plants, set: {simple: {price: {AnimationCurveNumberFunction: {curve: [[0, 5], [3, -1], [6, "
         "5]]}}}}}",
         "'price' falls to -1 at level 3"},
    };
    for (const auto& [yaml, error] : cases) EXPECT_THAT(ErrorOf(yaml), testing::HasSubstr(error));
}

}  // namespace
}  // namespace VSK
