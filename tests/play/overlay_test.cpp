/*
 * Plays the game without a window, with the debug overlay switched on, and checks both what the
 * overlay shows and what its buttons do to the game. The Overlay fixture holds a Player whose
 * prepare hook enables the overlay; its tests open a tab by tapping, then press, type or slide,
 * and read back labels, component state or stored preferences. Many checks follow a wait, since
 * logged records reach the console list when frames run. Tests outside the fixture build their own
 * Player with other options.
 */
#include <thread>

#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "game/ads/ad_button.h"
#include "game/honey/honey.h"
#include "game/lab/lab.h"
#include "game/main/game_viewable.h"
#include "game/missions/daily_missions.h"
#include "game/rating/rating_us.h"
#include "game/rewards/claim_floater.h"
#include "game/rewards/comeback_page.h"
#include "game/roadmap/roadmap.h"
#include "game/scenario/scenario_player.h"
#include "overlay/agent/agent_debugger.h"
#include "overlay/console/console_tab.h"
#include "overlay/debuggers/debugger_tab.h"
#include "overlay/debuggers/game_debuggers.h"
#include "overlay/overlay_service.h"
#include "overlay/snapshot/tree_screen_taker.h"
#include "tests/play/controls.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stage_fixture.h"
#include "utility/jotwell/jotwell.h"

namespace {

using namespace VSK;
using namespace VSK::DebugOverlay;
using namespace std::chrono_literals;
using Platform::Log;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs as the prepare hook, before the scene is loaded. Player::Start calls it again on Restart,
// so the overlay survives that too.
void EnableOverlay(Stage& stage) {
    DebugOverlayService::Enable(stage.content());
}

class Overlay : public testing::Test {
protected:
    template <class T>
    T& Get() const {
        return *player.stage().scene().FindComponent<T>(Inactive::Include);
    }

    // TogglePanel would close an open panel, so it is tapped only while the panel is hidden.
    void OpenTab(const std::string& name) {
        if (!player.IsVisible("DebugPanel")) player.Tap("TogglePanel");
        player.Tap(name + "Header/Select");
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> messages;
        for (const auto& each : Get<ConsoleTab>().filteredLogs()) messages.push_back(each->log.message);
        return messages;
    }

    Player player{{.prepare = EnableOverlay}};
};

TEST(ShippedOverlay, RemovesItselfAndLeavesTheLogAlone) {
    const Player player;
    EXPECT_FALSE(DebugOverlayManager::instance);
    Log::Warning("plain");
    EXPECT_THAT(player.log().warnings, ElementsAre("plain"));
}

TEST_F(Overlay, TheButtonShowsTheFrameRateAndStaysOnScreen) {
    // The times are 1/16 and 1/32 of a second, which binary floating point holds exactly: 1 /
    // 0.03125 = 32. Green must be 0 at the low rate and 1 at the high one.
    for (const auto& [seconds, text, green] : {std::tuple(0.0625, "16", 0.0f), std::tuple(0.03125, "32", 1.0f)}) {
        // One frame has to last the whole time; Player::Wait would cut 0.0625 s into four.
        player.host().clock.Advance(seconds);
        player.stage().Frame();
        EXPECT_EQ(player.TextOf("FpsText"), text);
        EXPECT_EQ(player.Find("FpsText").GetComponent<Label>()->color.g, green);
    }
    player.Wait(1);
    player.Screenshot("overlay/button");

    const Vec2 start = player.PlaceOf("TogglePanel");
    player.Drag("TogglePanel", {200, -300});
    EXPECT_LT(glm::distance(player.PlaceOf("TogglePanel"), start + Vec2(200, -300)), 1);
    player.Drag("TogglePanel", {600, 0});
    EXPECT_NEAR(player.PlaceOf("TogglePanel").x, Screen::Size().x - 20, 0.5);
    EXPECT_FALSE(player.IsVisible("DebugPanel"));
}

TEST_F(Overlay, TheConsoleFiltersSearchesAndShowsATrace) {
    OpenTab("Console");
    player.Tap("Console/Clear");
    // Longer than the 60 characters a row shows: 33 up to the space after the closing tag, then 40
    // dots, so the row stops after 27 of them.
    const std::string spilt = "Spilt <color=#ff0000>tea</color> " + std::string(40, '.') + " all over the floor";
    Log::Info("Poured a cup");
    std::thread([] { Log::Warning("The Kettle is dry"); }).join();
    Jotwell::LogInfo("Never listed");
    // Gives the line of the Log::Error call for the trace check below, so nothing may come between
    // these two statements, not even a comment.
    const int line = __LINE__ + 1;
    Log::Error("{}", spilt);
    // Still empty right after logging, as the records are taken over when frames run.
    EXPECT_THAT(Listed(), IsEmpty());
    player.WaitFrames(2);
    EXPECT_THAT(Listed(), ElementsAre("Poured a cup", "The Kettle is dry", spilt));
    EXPECT_TRUE(player.IsVisible("HasError"));

    player.Tap("LogToggle");
    player.Tap("WarningToggle");
    EXPECT_THAT(Listed(), ElementsAre(spilt));
    EXPECT_EQ(player.Find("Row/Message").GetComponent<Label>()->text(), spilt.substr(0, 60));
    player.Tap("Row/Select");
    player.Tap("LogToggle");
    player.Tap("WarningToggle");
    player.Screenshot("overlay/console");
    EXPECT_THAT(player.TextOf("BottomText"),
                HasSubstr(fmt::format(":TestBody (at tests/play/overlay_test.cpp:{})\n\n", line)));
    const Label& detail = *player.Find("BottomText").GetComponent<Label>();
    // The tag must be drawn as plain characters. Taken as markup, it would leave the carets on
    // both sides of "color" at the same x.
    const std::size_t tag = detail.text().find("color=#ff0000>");
    EXPECT_GT(detail.CaretPosition(tag + 5).x, detail.CaretPosition(tag).x) << "The tag takes up no room";

    player.Tap("Search");
    player.Type("  KETTLE ");
    EXPECT_THAT(Listed(), ElementsAre("The Kettle is dry"));
    player.Tap("Console/Clear");
    EXPECT_EQ(player.TextOf("BottomText"), "");
    EXPECT_TRUE(player.Sees("Search"));
    EXPECT_FALSE(player.IsVisible("Records/Row"));

    // With errors filtered out and the panel closed, a new error must still light HasError, while
    // the list leaves it out.
    player.Tap("ErrorToggle");
    player.Tap("TogglePanel");
    EXPECT_FALSE(player.IsVisible("HasError"));
    Log::Error("Hidden");
    player.WaitFrames();
    EXPECT_TRUE(player.IsVisible("HasError"));
    EXPECT_THAT(Listed(), testing::Not(testing::Contains("Hidden")));
    EXPECT_EQ(player.log().TakeErrors().size(), 2U);
}

TEST_F(Overlay, TheConsoleKeepsTheNewestRecords) {
    auto& console = Get<ConsoleTab>();
    console.Clear();
    // Of the records 0 to 10009, the oldest ten are dropped, 7 among them. The first kept message
    // with a 7 is therefore 17, the last 10007.
    console.search->SetValue("7");
    for (int i = 0; i < 10'010; ++i) console.AddLog({.message = std::to_string(i)});
    EXPECT_EQ(console.logs().size(), 10'000U);
    EXPECT_EQ(Listed().front(), "17");
    EXPECT_EQ(Listed().back(), "10007");
    // SelectLog takes a record's running number, not its place in the kept list. 7 is gone and
    // selects nothing; 17 still finds "17", although the list now starts at 10 and its place 17
    // holds "27".
    console.SelectLog(7);
    EXPECT_EQ(console.selectedLogIndex(), -1);
    console.SelectLog(17);
    EXPECT_THAT(console.bottomText->text(), testing::StartsWith("17\n"));
}

TEST_F(Overlay, TheConsoleShowsControlCharactersAsEscapes) {
    using namespace std::string_literals;
    OpenTab("Console");
    player.Tap("Console/Clear");
    // The s suffix keeps the full length; a plain literal would be read as ending at the zero byte
    // after "tea".
    Log::Warning("{}", "tea\0leaves\nwarning: forged"s);
    player.WaitFrames(2);
    const std::string shown = R"(tea\x00leaves\nwarning: forged)";
    EXPECT_EQ(player.Find("Row/Message").GetComponent<Label>()->text(), shown);
    player.Tap("Row/Select");
    EXPECT_THAT(player.TextOf("BottomText"), testing::StartsWith(shown + "\n\n"));
}

TEST_F(Overlay, ASettingSurvivesARestart) {
    // Reads the preference anew at each call. It lives in the host, which Restart keeps while it
    // replaces the stage.
    const auto stored = [&] { return player.host().prefs.GetString("-debugger-settings"); };
    OpenTab("Settings");
    EXPECT_EQ(stored(), "");
    Press(player, "Show FPS");
    player.Screenshot("overlay/settings");
    EXPECT_FALSE(player.IsVisible("FpsText"));
    EXPECT_EQ(stored(), R"({"showTop":true,"showFps":false,"showTopBackground":true})");
    Press(player, "Show Top Background");
    EXPECT_FALSE(player.IsVisible("TopBackground"));
    Press(player, "Show Top");

    player.Restart();
    EXPECT_FALSE(player.Find("FpsText").activeSelf());
    EXPECT_FALSE(player.IsVisible("TogglePanel/Top"));
    OpenTab("Settings");
    Press(player, "Reset Settings");
    EXPECT_TRUE(player.IsVisible("FpsText"));
    EXPECT_EQ(stored(), R"({"showTop":true,"showFps":true,"showTopBackground":true})");
}

TEST_F(Overlay, TheWorldDebuggerGrantsResourcesAndTimeAway) {
    OpenTab("Debuggers");
    std::vector<std::string> sections;
    for (const auto& each : Get<DebuggerTab>().debuggers()) sections.push_back(each->name() + std::to_string(each->id));
    EXPECT_THAT(sections,
                ElementsAre("Honey1", "DailyMissions3", "Game4", "RatingUsPage5", "World6", "Main7", "Agent2"));

    World& world = WorldOf(player);
    const auto balances = [&] {
        return std::array<double, 4>{GameOf(player).gems, world.coins, world.energy, world.fusion};
    };
    Press(player, "World >");
    Press(player, "Reset Resources");
    EXPECT_THAT(balances(), testing::Each(0));
    // All four start from zero, so a button that raised the wrong balance would leave one at 0 and
    // another at 2000.
    for (const char* grant : {"Gem +1000", "Coin +1000", "Energy +1000", "Fusion +1000"}) Press(player, grant);
    EXPECT_THAT(balances(), testing::Each(1000));

    Press(player, "Comback >");
    player.Screenshot("overlay/world");
    for (const char* span : {"Comback 30m", "Comback 1h", "Comback 3h"}) Press(player, span);
    EXPECT_EQ(world.comebackTime.value(), 4h + 30min);
    player.Tap("TogglePanel");
    EXPECT_TRUE(player.CanTap("ComebackPage/Claim"));
}

TEST_F(Overlay, UnlockingEverythingKeepsTheCoinsAndLeavesTheGamePlayable) {
    World& world = WorldOf(player);
    const double coins = world.coins;
    OpenTab("Debuggers");
    Press(player, "World >");
    Press(player, "Unlock all lab");
    Press(player, "Unlock all");
    EXPECT_EQ(world.roadmap->GetCurrentItem(), nullptr);
    Press(player, "Unlock all lab");
    for (const auto& recipe : world.GetEntity<Lab>()->recipes) EXPECT_TRUE(recipe->purchased);
    EXPECT_EQ(world.coins, coins);

    player.Tap("TogglePanel");
    player.WaitUntil([&] { return GameOf(player).viewable->IsHomeOnTop(); }, 3);
    for (const Buildee* each : world.GetEntities<Buildee>()) EXPECT_TRUE(world.IsPlaced(*each) || world.IsSlotsFull());
    SellCup(player);

    // Kill skips Stage::Quit, so the finished roadmap must have been saved before the exit. The
    // coins need no exact value, just a sane one.
    player.Restart(0, Player::Exit::Kill);
    EXPECT_EQ(WorldOf(player).roadmap->GetCurrentItem(), nullptr);
    EXPECT_LT(WorldOf(player).coins, 1e100);
}

TEST_F(Overlay, TheOtherDebuggersWorkTheirPartsOfTheGame) {
    Game& game = GameOf(player);
    World& world = WorldOf(player);
    Grow(player, "honey");
    world.roadmap->progress.SetValue(4);
    world.dailyMissions->Generate();
    OpenTab("Debuggers");

    Press(player, "Honey >");
    Press(player, "Skip");
    player.Wait(0.1);
    EXPECT_TRUE(world.GetEntity<Honey>()->ready);
    Press(player, "DailyMissions >");
    Press(player, "Complete");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(world.dailyMissions->missions.empty());
    for (const auto& mission : world.dailyMissions->missions) EXPECT_TRUE(mission->completed);

    Press(player, "Game >");
    Press(player, "Comeback >");
    EXPECT_TRUE(player.Sees("Time: 00:00:00"));
    SlideToEnd(player, "Ticks", true);
    EXPECT_TRUE(player.Sees("Time: 03:00:00"));
    player.Screenshot("overlay/debuggers");
    SlideToEnd(player, "TPS", true);
    EXPECT_EQ(game.config().tps, 10'000);
    // Puts the slider back to its low end, so the remaining steps do not run at 10,000.
    SlideToEnd(player, "TPS", false);
    Press(player, "Game <");

    Press(player, "RatingUsPage >");
    Press(player, "Remind");
    EXPECT_NEAR(game.ratingUs->nextTime, game.GetNowTicks(), TimeSpan(1s).count());
    Press(player, "Rate Page");
    EXPECT_TRUE(game.viewable->navigator->Has<RatingUsPage>());
    Press(player, "RatingUsPage <");

    Press(player, "Main >");
    SlideToEnd(player, "FPS", false);
    EXPECT_EQ(player.stage().targetFrameRate, 8);
    Press(player, "Next Day");
    EXPECT_TRUE(game.viewable->navigator->Has<ComebackPage>());
    Press(player, "Reset All");
    // The world is fetched anew from here on; the reference taken before the reset is no longer
    // used.
    EXPECT_EQ(WorldOf(player).roadmap->progress, 0);

    // Exactly the price of the current roadmap item, so the agent can buy it and move progress
    // from 0 to 1.
    WorldOf(player).coins.SetValue(WorldOf(player).roadmap->GetCurrentItem()->config().cost);
    Press(player, "Agent >");
    Press(player, "Active");
    player.WaitUntil([&] { return WorldOf(player).roadmap->progress == 1; }, 3);
}

TEST(ResetAll, InTheMiddleOfEverythingLeavesNothingBehind) {
    Player player({.prepare = EnableOverlay, .guidance = true});
    const auto& scenario = *player.stage().content().Load("config/scenarios").GetComponentInChildren<ScenarioConfig>();
    const MainDebugger debugger;
    const auto resetWhileBusy = [&] {
        World& world = WorldOf(player);
        ClaimFloaterViewable::Claim(GameOf(player).viewable->context(), RewardType::Coin, 100, {});
        world.comebackTime.SetValue(1h);
        // A Handle turns empty once its object is destroyed, so it can be asked after the reset.
        const Handle<AdButtonViewable> ad = *ComebackPage::Do(world)->adButton;
        GameOf(player).scenarioPlayer->Play(scenario);
        player.WaitFrames();
        // These prove that the reset interrupts something. A failed ASSERT leaves just this
        // lambda; the loop that calls it goes on.
        ASSERT_TRUE(ad->isBusy);
        ASSERT_TRUE(GameOf(player).scenarioPlayer->scenario.value());
        ASSERT_TRUE(player.stage().scene().FindComponent<ClaimFloaterItem>());
        debugger.ResetAll();
        player.WaitFrames();
        EXPECT_FALSE(ad);
    };
    const auto census = [&] {
        player.Wait(3);
        return std::array{SceneObject::LiveCount(), Subscription::LiveCount(), Context::LiveCount()};
    };

    resetWhileBusy();
    // The baseline comes after one reset, so that things created once on first use are already
    // counted. One object leaked per reset would then add 100 to the second census.
    const auto afterOne = census();
    for (int i = 0; i < 100; ++i) resetWhileBusy();
    EXPECT_EQ(census(), afterOne);
}

TEST(Snapshots, EachItemIsPicturedAloneAndPutBack) {
    const Player player({.scene = "templates/overlay/snapshots"});
    auto& taker = *player.stage().scene().FindComponent<TreeScreenTaker>();
    const ScratchFolder scratch;
    const auto files = taker.Run(scratch.path);
    ASSERT_EQ(files.size(), taker.items.size());
    EXPECT_EQ(files[1], scratch.path / "plants/01_Apricot.png");
    for (const SceneObject* item : taker.items) EXPECT_EQ(item->transform().localScale(), Vec2(1));

    // Were other items visible in the first picture, removing them should change its file size.
    // The size is read now because the second run writes into the same folder.
    const auto together = std::filesystem::file_size(files[0]);
    // Destroy and pop_back go together, or the taker would keep a pointer to a destroyed item. The
    // first item stays.
    while (taker.items.size() > 1) {
        taker.items.back()->Destroy();
        taker.items.pop_back();
    }
    EXPECT_EQ(std::filesystem::file_size(taker.Run(scratch.path)[0]), together);
    taker.size = Vec2i(4000);
    EXPECT_THROW(taker.Run(scratch.path), std::invalid_argument);
}

}  // namespace
