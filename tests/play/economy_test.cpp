/*
 * Plays the ways a garden earns and spends time: the honey pot, the chest's ladder of gifts,
 * gnomes, boosts, daily missions and the request for a rating. The tests grow a building or set
 * the roadmap's progress to reach a state, then act mostly by taps and compare coins, gems or
 * counts. Time moves in two ways: Skip hands the world a long span at once, while Wait plays the
 * frames in between. A reward page lies over the garden after a claim, so Collect has to close it
 * before the next tap.
 */
#include "game/boost/boost.h"
#include "game/chest/treasure_chest.h"
#include "game/gnome/gnome_manager_view.h"
#include "game/honey/honey.h"
#include "game/lab/lab.h"
#include "game/main/game_page_view.h"
#include "game/missions/daily_missions.h"
#include "game/rating/rating_stars.h"
#include "game/rating/rating_us.h"
#include "game/roadmap/roadmap.h"
#include "game/tea/tea.h"
#include "game/tea/tea_machine.h"
#include "game/turbine/turbine.h"
#include "tests/play/garden.h"
#include "tests/play/sight.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

constexpr double kHour = 3600;

/// Lets the buildings' and the missions' timers run on, without the dialog that greets a returning player.
void Skip(Player& player, double seconds) {
    // The cast is explicit because TimeSpan need not hold a fraction of a second, and chrono does
    // not convert with such a loss by itself.
    WorldOf(player).PassedTime(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds)));
    player.Wait(0.2);
}

// Closes the reward page and waits two seconds, so that the caller's next tap is not caught by a
// page still leaving.
void Collect(Player& player) {
    player.Tap("RewardPage/ShowClaim/Claim");
    player.Wait(2);
}

TEST(HoneyJourney, JarsSellPlainOrManyTimesOverForAnAd) {
    Player player;
    World& world = WorldOf(player);
    Grow(player, "honey");
    const Honey& honey = *world.GetEntity<Honey>();
    player.Wait(0.5);
    player.Screenshot("honey_in_world");

    player.Tap("OpenHoneyPage");
    player.Wait(2.5);
    player.Screenshot("honey_ready");
    EXPECT_TRUE(player.Sees(fmt::format("filled {} jars", honey.count.value())));
    // Worked out before the tap, because claiming empties the pot. With a price of 10 and 12 jars
    // it is the present coins plus 120. The exact comparison after the tap also shows that the
    // coins are paid at once, before the reward page is closed.
    const double expected = world.coins + honey.GetTeaPrice() * honey.count;
    player.Tap("HoneyPage/Claim");
    EXPECT_EQ(world.coins, expected);
    Collect(player);

    player.Tap("Honey/TapArea");
    player.Tap("OpenFace");
    player.Wait(0.5);
    player.Screenshot("honey_waiting");
    // Gives the emptied pot 400 seconds to fill again, with its page still open.
    Skip(player, 400);
    const double jars = honey.GetTeaPrice() * honey.count;
    const double before = world.coins;
    WatchAd(player, "HoneyPage/AdButton");
    player.Wait(0.5);
    // Cups that found no room on the shelf were sold meanwhile.
    EXPECT_NEAR(world.coins - before, jars * 20, jars);
    Collect(player);
    EXPECT_FALSE(player.Sees("Honey pot"));
}

TEST(ChestJourney, TheLadderRunsIntoANewCycle) {
    Player player;
    Grow(player, "chest");
    const TreasureChest& chest = *WorldOf(player).GetEntity<TreasureChest>();
    const double gems = GameOf(player).gems;
    player.Wait(0.5);
    player.Screenshot("chest_in_world");
    player.Tap("TreasureChest/TapArea");
    player.Tap("OpenFace");

    for (int step = 0; step < std::ssize(chest.rewards); ++step) {
        // leftTime counts ticks, 30 to the second, and the added second carries the clock past the
        // end. For 900 ticks this skips 31 seconds.
        Skip(player, chest.leftTime / 30.0 + 1);
        if (step == 2) player.Screenshot("chest_offer");
        WatchAd(player, "TreasureChestPage/AdButton");
        Collect(player);
        // An assertion that ends the test, since each further step builds on this one having been
        // paid.
        ASSERT_EQ(chest.progress, step + 1);
        // The next gift must not be on offer until its own waiting time has passed.
        EXPECT_FALSE(player.IsVisible("TreasureChestPage/AdButton"));
    }
    EXPECT_EQ(GameOf(player).gems, gems + 20);
    player.Screenshot("chest_finished");

    Skip(player, 12 * kHour);
    EXPECT_EQ(chest.progress, 0);
    EXPECT_TRUE(player.IsVisible("TreasureChestPage/AdButton"));
}

TEST(GnomeJourney, OneHidesOutOfSightAndGivesHisGift) {
    Player player;
    World& world = WorldOf(player);
    world.UnlockEdgeArea();
    player.Wait(2);
    world.roadmap->progress.SetValue(1);
    player.Wait(0.5);
    // The gnome has to start out of reach, or the search below would show nothing.
    ASSERT_FALSE(player.CanTap("SimpleGnome/Tap"));

    const Vec2 middle(270, 480);
    // Ends after 20 pans, so a gnome that can never be reached fails the test at the tap and does
    // not hang it.
    for (int pans = 0; pans < 20 && !player.CanTap("SimpleGnome/Tap"); ++pans) {
        const Vec2 away = middle - player.PlaceOf("SimpleGnome/Tap");
        // Drags the map along the line from the gnome to the middle, 200 at most. A gnome 500 away
        // gives a factor of 200 / 500 = 0.4; one nearer than 200 gives 1, and the drag covers the
        // whole distance.
        player.DragAt(middle, middle + away * std::min(1.f, 200 / glm::length(away)), 0.15);
    }
    world.GetEntity<GnomeManager>()->visibleGnomes[0]->poseIndex.SetValue(0);
    player.Wait(0.3);
    player.Screenshot("gnome_found");

    const double coins = world.coins;
    player.Tap("SimpleGnome/Tap");
    EXPECT_GT(world.coins, coins + 100);
    Collect(player);
}

// The guide shows the teapot house often, and the cups are what the player taps then.
TEST(GnomeJourney, NoneStandsBehindTheCupsWhileTheCameraIsOnTheTeapotHouse) {
    // Each screen size gets a player of its own, so no camera position carries over from the last
    // one.
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(432, 1008), Vec2i(720, 960)}) {
        Player player({.size = size});
        auto& map = *player.stage().scene().FindComponent<GamePageView>();
        map.MoveToSlot(*WorldOf(player).GetEntity<TeaMachine>()->GetMySlot());
        player.Wait(2);
        // Here y grows upwards, so max.y is the upper edge of the shelf and a spot with a greater
        // y stands above the cups.
        const float cupsTop = Sight::BoundsOf(player.Find("Shelf/Teas")).max.y;
        for (const GnomeSpot* spot : player.stage().scene().FindComponents<GnomeSpot>()) {
            const Vec2 place = player.PlaceOf(spot->object());
            // A spot outside the screen cannot be behind the cups the player sees.
            if (place.x < 0 || place.x > size.x || place.y < 0 || place.y > size.y) continue;
            EXPECT_GT(place.y, cupsTop) << "at " << size.x << "x" << size.y << ", a spot at x " << place.x;
        }
    }
}

TEST(GnomeJourney, AMapWithoutSpotsHasNoGnomes) {
    Player player;
    for (GnomeSpot* spot : player.stage().scene().FindComponents<GnomeSpot>()) spot->object().Destroy();
    // Switched off and on after the spots are gone, so that Gnomes comes up again on a map that
    // has none.
    player.Find("Gnomes").SetActive(false);
    player.WaitFrames(2);
    player.Find("Gnomes").SetActive(true);
    WorldOf(player).roadmap->progress.SetValue(5);
    player.Wait(6);
    EXPECT_THAT(player.stage().scene().FindComponents<GnomeView>(), testing::IsEmpty());
}

TEST(BoostJourney, EachDoesWhatItSays) {
    Player player;
    World& world = WorldOf(player);
    world.roadmap->progress.SetValue(3);
    Grow(player, "mushroom");
    std::vector<double> cups;
    // Notes the price of each cup at the moment it is made; whether it is sold later plays no
    // part.
    SignalBroker::WithContext(world.context()).Listen<CreateTeaSignal>([&](const auto& signal) {
        cups.push_back(signal.tea.price);
    });
    struct Output {
        int cups;
        double bestCup;
        double energy;
    };
    // Ticks the world 1800 times, which is 60 seconds at 30 ticks each, and returns what that
    // minute made. Energy and cups are reset first so that nothing from an earlier run is counted.
    // At least one cup must be made, as std::ranges::max needs a range that is not empty.
    const auto runOneMinute = [&] {
        auto& turbine = *world.GetEntity<Turbine>();
        turbine.energy.SetValue(0);
        cups.clear();
        for (int i = 0; i < 1800; ++i) world.Tick();
        return Output{static_cast<int>(cups.size()), std::ranges::max(cups), turbine.energy};
    };
    const Output plain = runOneMinute();

    player.Tap("OpenBoost");
    for (int i = 0; i < 3; ++i) {
        player.Wait(3);
        if (i == 1) player.Screenshot("boosts");
        WatchAd(player, "BoostPage/AdButton");
    }

    const Output boosted = runOneMinute();
    // The number of cups may differ a little, since a minute can begin part of the way to the next
    // cup: 20 plain cups allow 38 to 42. Price and energy are compared exactly.
    EXPECT_NEAR(boosted.cups, plain.cups * 2, 2);
    EXPECT_EQ(boosted.bestCup, plain.bestCup * 3);
    EXPECT_EQ(boosted.energy, plain.energy * 2);

    // Ten more minutes have to outlast all three boosts, so that the next run measures the plain
    // output again.
    for (int minute = 0; minute < 10; ++minute) runOneMinute();
    const Output after = runOneMinute();
    EXPECT_NEAR(after.cups, plain.cups, 1);
    EXPECT_EQ(after.bestCup, plain.bestCup);
    EXPECT_EQ(after.energy, plain.energy);
}

TEST(MissionsJourney, ADayIsClaimedAndAnotherComesAfterAnAbsence) {
    Player player;
    EXPECT_FALSE(player.IsVisible("OpenDailyMissions"));
    WorldOf(player).roadmap->progress.SetValue(4);
    const DailyMissions& day = *WorldOf(player).dailyMissions;
    player.Wait(0.2);
    // Sells thirty cups directly in the world, ticking on whenever none is there. That fills the
    // mission which later reads "30/30".
    for (int i = 0; i < 30; ++i) {
        while (WorldOf(player).teas.empty()) WorldOf(player).Tick();
        WorldOf(player).SellTea(*WorldOf(player).teas[0]);
    }
    player.Wait(2);
    EXPECT_TRUE(player.IsVisible("OpenDailyMissions/Badge"));

    player.Tap("OpenDailyMissions");
    player.Wait(0.5);
    player.Screenshot("missions_one_done");
    EXPECT_TRUE(player.Sees("30/30"));
    // Pushes the remaining missions to their end without playing them. The cast to a reference
    // throws if a mission is of another kind, which fails the test.
    for (const auto& mission : day.missions.value()) {
        while (!mission->completed) dynamic_cast<ProgressMission&>(*mission).Progress();
    }
    player.Wait(0.3);
    player.Screenshot("missions_ready");
    for (int i = 0; i < day.missions.Count(); ++i) {
        player.Tap("Missions/Claim");
        Collect(player);
    }
    player.Tap("Final/Claim");
    Collect(player);
    player.Screenshot("missions_all_done");
    EXPECT_TRUE(day.claimed);

    // After 25 hours another day has begun. From here the missions are fetched through WorldOf
    // again, because day refers to the world from before the restart.
    player.Restart(25 * kHour);
    player.Wait(GameOf(player).config().openingTime);
    player.Tap("ComebackPage/Claim");
    player.Tap("OpenDailyMissions");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("0/30"));
    EXPECT_FALSE(WorldOf(player).dailyMissions->claimed);
}

TEST(RatingJourney, ItAsksOnceAfterAFusionAndAgainADayLaterIfToldTo) {
    Player player;
    const auto visitTheShop = [&] {
        player.Tap("OpenShop");
        player.Tap("ShopPage/Back");
        player.Wait(0.5);
    };
    Grow(player, "lab");
    Lab& lab = *WorldOf(player).GetEntity<Lab>();
    // Announces a claimed fusion without playing one; it needs at least one recipe in the lab.
    SignalBroker::Call(lab.context(), LabClaimSignal{.recipe = *lab.recipes.front()});
    visitTheShop();
    ASSERT_FALSE(player.Sees("Rate us"));

    // The request comes only when this time has passed since the start and the player then returns
    // from a page, so the shop is visited once before and once after it.
    player.Wait(GameOf(player).ratingUs->config().waitTime);
    visitTheShop();
    const auto stars = [&] {
        return std::ranges::count_if(player.stage().scene().FindComponents<StarButton>(), &StarButton::isRated);
    };
    player.Tap("Star4/UnRated");
    player.Wait(0.3);
    player.Screenshot("rating");
    EXPECT_EQ(stars(), 4);
    // Tapping a star that is already lit takes it away together with those after it: from four lit
    // stars, the second leaves one.
    player.Tap("Star2/Rated");
    EXPECT_EQ(stars(), 1);
    player.Tap("RatingUsPage/Remind");
    visitTheShop();
    ASSERT_FALSE(player.Sees("Rate us"));

    player.Pause();
    // 25 hours are more than the day after which a player who chose to be reminded is asked again.
    player.Resume(25 * kHour);
    player.Tap("ComebackPage/Claim");
    player.Tap("RatingUsPage/Rate");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("Thank you!"));
    visitTheShop();
    EXPECT_FALSE(player.Sees("Rate us"));
}

}  // namespace
}  // namespace VSK
