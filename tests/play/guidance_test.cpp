/*
 * Plays a new game with guidance switched on and checks when tutorial steps and hints appear, give
 * way to other pages and end for good. The plain fixture holds one Player, and its accessors look
 * up the model and the views on each call, so nothing is carried across a restart. Most of its
 * tests skip the cutscene and then set up a single situation from the welcome step. The derived
 * fixture hands the same player to a Follower, which plays until a condition holds and collects
 * the keys of the guidance it has seen. Its helpers make up one long journey, so each relies on
 * the state that the one before it left.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/chest/treasure_chest.h"
#include "game/cuelet/cuelet_view.h"
#include "game/dialogs/alert_page.h"
#include "game/lab/lab.h"
#include "game/main/game_page_view.h"
#include "game/main/game_viewable.h"
#include "game/rating/rating_us.h"
#include "game/roadmap/roadmap.h"
#include "game/scenario/scenario_player.h"
#include "game/scenario/simple_step.h"
#include "game/tea_book/tea_book.h"
#include "game/tutorial/tutorial.h"
#include "tests/play/follower.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "utility/camera/the_camera.h"

namespace VSK {
namespace {

using testing::IsSupersetOf;

class Guidance : public testing::Test {
protected:
    // The size is a parameter so that the derived fixture can run the same setup on other screens.
    explicit Guidance(Vec2i size = {540, 960}) : player({.size = size, .guidance = true}) {}

    Game& game() const { return GameOf(player); }
    World& world() const { return WorldOf(player); }
    CueletManagerView& hint() const { return *player.stage().scene().FindComponent<CueletManagerView>(); }

    // Tells the cutscene from the garden: the main camera is the game page's own one only after
    // the cutscene has let go of the view.
    bool SeesThroughTheMapsCamera() const {
        return Camera::Main() == player.stage().scene().FindComponent<GamePageView>()->cam->cam();
    }

    // Works only while the cutscene still runs, because its Skip button goes away with it. Call it
    // first in a test.
    void SkipToTheWelcome() {
        player.Tap("CutscenePlayer/Skip");
        player.WaitUntil([&] { return player.Sees("Welcome"); }, 1);
    }

    // googletest builds a new fixture for each test, so each one starts from its own new game. As
    // a member of the base it also exists before the derived fixture's follower, which is built
    // from it.
    Player player;
};

// Eight waits of 0.6 make 4.8, during which Skip must stay the only text on the screen. The
// welcome then has 2 more to appear, which bounds the length of the cutscene from both sides.
TEST_F(Guidance, ANewGameOpensWithTheCutsceneAndThenTheWholeWelcome) {
    for (int shot = 0; shot < 8; ++shot) {
        player.Wait(0.6);
        player.Screenshot(fmt::format("guidance/cutscene_{}", shot));
        EXPECT_FALSE(SeesThroughTheMapsCamera());
        EXPECT_THAT(player.VisibleTexts(), testing::ElementsAre("Skip"));
    }
    player.WaitUntil([&] { return player.Sees("Welcome"); }, 2);
    EXPECT_TRUE(SeesThroughTheMapsCamera());
    EXPECT_FALSE(player.IsVisible("CutscenePlayer/Skip"));
}

// Restarting 1 into the cutscene leaves it unfinished. The next start must not play it again, but
// still has to reach the welcome on the home page.
TEST_F(Guidance, AGameLeftDuringTheCutsceneStillGetsItsWelcome) {
    player.Wait(1);
    player.Restart();
    EXPECT_TRUE(game().viewable->noCutscene);
    player.WaitUntil([&] { return player.Sees("Welcome"); }, 3);
    EXPECT_TRUE(game().viewable->IsHomeOnTop());
}

TEST_F(Guidance, AStoppedScenarioClosesItsStepAndLowersItsTargets) {
    // The resting order is read before the welcome shows, since that step raises the teapot. The
    // later checks compare with this value, so they hold whatever order the scene gives it.
    const auto& teapot = *player.Find("TeaMachine/Figure").GetComponent<SortingGroup>();
    const int resting = teapot.sortingOrder;
    SkipToTheWelcome();
    EXPECT_TRUE(SeesThroughTheMapsCamera());
    EXPECT_EQ(teapot.sortingOrder, resting + 400);

    // The next step lowers the teapot again and raises the shelf in another way, by a Canvas that
    // the shelf has only while it is a target.
    player.Tap("ScenarioStep/Next");
    EXPECT_EQ(teapot.sortingOrder, resting);
    EXPECT_NE(player.Find("Shelf").GetComponent<Canvas>(), nullptr);
    EXPECT_FALSE(player.CanTap("BestUpgradable"));

    // Stopping in the middle of a step has to undo the raising as well. The frame after it gives
    // the views time to close the step and to remove the shelf's Canvas before the checks.
    game().scenarioPlayer->Stop();
    player.WaitFrames();
    EXPECT_FALSE(player.IsVisible("ScenarioStep"));
    EXPECT_EQ(player.Find("Shelf").GetComponent<Canvas>(), nullptr);
    EXPECT_TRUE(player.CanTap("OpenCraft"));
}

// The same welcome step lives through all four cases: each dialog hides it and closing the dialog
// brings it back. The final tap on Next shows that the scenario can still go on after that.
TEST_F(Guidance, AStepWaitsHiddenWhileADialogThatOpenedByItselfIsOnTop) {
    SkipToTheWelcome();
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* close;
    };
    // The actions are stored as functions and run one at a time in the loop below, because each
    // dialog must open over a step that the previous case has already brought back.
    const std::vector<Case> cases{
        {"welcome_back", [&] { player.Pause(), player.Resume(3 * 3600); }, "ComebackPage/Buttons/Claim"},
        {"alert", [&] { AlertPage::Show(game().viewable->context(), "save_failed", {}); }, "AlertPage/Ok"},
        // The prompt opens as soon as the home page is on top again.
        {"rating",
         [&] {
             game().ratingUs->shouldShow = true;
             AlertPage::Show(game().viewable->context(), "save_failed", {});
             player.Tap("AlertPage/Ok");
         },
         "RatingUsPage/Back"},
        {"shortage", [&] { world().TryPurchaseGem(1e9, "test"); }, "NotEnoughResourcesPage/Ok"},
    };
    for (const Case& each : cases) {
        each.open();
        player.Wait(0.6);
        player.Screenshot(fmt::format("guidance/welcome_under_{}", each.name));
        EXPECT_FALSE(player.IsVisible("ScenarioStep")) << each.name;
        EXPECT_FALSE(player.IsVisible("HasScenario")) << each.name;
        EXPECT_TRUE(player.CanTap(each.close)) << each.name;
        player.Tap(each.close);
        player.Wait(0.6);
        EXPECT_TRUE(player.Sees("Welcome")) << each.name;
        EXPECT_TRUE(player.CanTap("ScenarioStep/Next")) << each.name;
    }
    player.Tap("ScenarioStep/Next");
    EXPECT_TRUE(player.Sees("shelf"));
}

// The destroyed mark is what the pointer of the welcome aims at. Losing it hides the pointer
// alone, and Next still leads on to the shelf.
TEST_F(Guidance, ATargetThatIsDestroyedWhileRaisedIsSkipped) {
    SkipToTheWelcome();
    player.Find("TeaMachine/Mark").Destroy();
    player.WaitFrames();
    EXPECT_FALSE(player.IsVisible("ScenarioPointer"));
    player.Tap("ScenarioStep/Next");
    EXPECT_TRUE(player.Sees("shelf"));
}

TEST_F(Guidance, ANewBuildingIsIntroducedOnceTheRearrangePageHasClosed) {
    SkipToTheWelcome();
    game().scenarioPlayer->Stop();
    // The cast to a reference throws if the key belongs to something other than a building, so a
    // wrong key ends the test here.
    world().AddNewBuildee(dynamic_cast<const BuildeeConfig&>(game().config().GetEntityKey("honey")->config()));
    // Long enough for an introduction that came too early to be seen under the page.
    player.Wait(3);
    EXPECT_TRUE(player.IsVisible("EditWorldPage"));
    EXPECT_FALSE(player.Sees("A honey pot!"));

    player.Tap("EditWorldPage/Close");
    player.WaitUntil([&] { return player.Sees("A honey pot!"); }, 2);
}

TEST_F(Guidance, ThePointerLeavesAClosedHintAtOnceForTheNextOldest) {
    SkipToTheWelcome();
    game().scenarioPlayer->Stop();
    player.WaitUntil([&] { return player.Sees("A fresh cup"); }, 5);
    // Exactly the price of the next roadmap item, which makes the Craft hint due as well. The
    // older hint must keep the pointer while both wait.
    world().coins.SetValue(world().roadmap->GetCurrentItem()->config().cost);
    player.WaitFrames(2);
    EXPECT_TRUE(player.Sees("A fresh cup"));

    // No frame passes between closing the hint and the next two checks, so the pointer has to let
    // go within the call itself. Only then does it get a moment to move on to the Craft hint.
    game().cueletManager->cuelets[0]->Close();
    EXPECT_EQ(hint().currentStep, nullptr);
    EXPECT_FALSE(player.Sees("A fresh cup"));
    player.Wait(0.1);
    EXPECT_TRUE(player.Sees("Open Craft"));

    // A hint whose target disappears must go too, without being closed by anyone.
    hint().currentTarget->object().Destroy();
    player.WaitFrames();
    EXPECT_FALSE(player.Sees("Open Craft"));
}

TEST_F(Guidance, AHintHidesWhileItsRowIsScrolledOutOfTheListAndComesBackWithIt) {
    SkipToTheWelcome();
    game().scenarioPlayer->Stop();
    world().coins.SetValue(world().roadmap->GetCurrentItem()->config().cost);
    player.WaitUntil([&] { return player.Sees("Open Craft"); }, 5);
    player.Tap("OpenCraft");
    player.WaitUntil([&] { return player.Sees("Tap here to buy it."); }, 2);
    // The rest of the test would mean nothing without a finger to lose, so it stops here if there
    // is none.
    ASSERT_TRUE(player.IsVisible("CueletManager/Finger"));

    player.Drag("RoadmapItems/Viewport", {0, 700});
    player.Wait(0.5);
    EXPECT_FALSE(player.IsVisible("CueletManager/Finger"));
    EXPECT_FALSE(player.Sees("Tap here to buy it."));
    player.Screenshot("guidance/hint_row_out_of_view");

    // Longer than the drag away, 900 against 700, so that the row is sure to come back into view.
    player.Drag("Tabs/RoadmapItems", {0, -900});
    player.Wait(0.5);
    EXPECT_TRUE(player.IsVisible("CueletManager/Finger"));
    EXPECT_TRUE(player.Sees("Tap here to buy it."));
}

class ObeyingTheScreen : public Guidance, public testing::WithParamInterface<Vec2i> {
protected:
    ObeyingTheScreen() : Guidance(GetParam()) {}

    // Null until the garden has a lab, so conditions that run before that must test it first.
    Lab* lab() const { return world().GetEntity<Lab>(); }

    void ReachTheFirstFusionAndTeaBookLevel() {
        follower.PlayUntil([&] {
            // The order of the tests matters: the lab is asked for its state only once it exists.
            return lab() && lab()->state != LabState::Idle && world().teaBook->items.front()->level().level > 0;
        });
        // A superset check leaves the order free and allows further keys, so new guidance does not
        // break it.
        EXPECT_THAT(follower.seen, IsSupersetOf({"guide_welcome", "guide_shelf", "guide_coins", "hint_sell", "hint_buy",
                                                 "guide_bush", "guide_more_plants", "hint_select_bush", "hint_upgrade",
                                                 "guide_letters", "guide_idle", "guide_full_shelf", "hint_best_upgrade",
                                                 "hint_energy", "hint_tea_level", "hint_first_plant", "hint_infuse"}));
    }

    // Needs a fusion under way, which the step before guarantees. The lab is given all the time it
    // has left, the game ticks once, and only then is the result claimed, which yields the recipe
    // read next.
    void PlantTheBlend() {
        lab()->PassedTicks(lab()->leftTime);
        game().Tick();
        lab()->Claim();
        LabRecipe& blend = *lab()->recipes.front();
        world().coins.SetValue(blend.config().cost);
        follower.PlayUntil([&] { return blend.purchased.value(); });
        EXPECT_THAT(follower.seen, IsSupersetOf({"hint_craft_blend", "hint_craft_tab"}));
    }

    /// As a purchase does, without the ones that the roadmap has before it.
    void Add(std::string_view key) {
        // A building added during a scenario or under a dialog would mix its introduction with
        // what is already showing, so this waits for a quiet home page.
        follower.PlayUntil([&] { return game().viewable->IsHomeOnTop() && !game().scenarioPlayer->scenario.value(); });
        world().AddNewBuildee(dynamic_cast<const BuildeeConfig&>(game().config().GetEntityKey(key)->config()));
    }

    void MeetTheLaterBuildings() {
        Add("honey");
        follower.PlayUntilSeen("hint_honey");
        Add("chest");
        follower.PlayUntil([&] { return world().GetEntity<TreasureChest>()->progress > 0; });
        Add("solar_panel");
        follower.PlayUntilSeen("guide_solar");
        EXPECT_THAT(follower.seen,
                    IsSupersetOf({"guide_honey", "guide_chest", "hint_select_chest", "hint_chest_gift"}));
    }

    void TapTheBestUpgradeAgainAndAgain() {
        follower.PlayUntil([&] { return game().viewable->IsHomeOnTop(); });
        world().coins.SetValue(1e12);
        // Stops as soon as a scenario starts, since its step would then stand in the way of the
        // button. The limit of ten keeps a tutorial that never comes from looping forever; the
        // wait below then reports it.
        for (int taps = 0; taps < 10 && !game().scenarioPlayer->scenario.value(); ++taps)
            player.Tap("CanUpgrade/Upgrade");
        follower.PlayUntilSeen("guide_hold");
    }

    // Gives the finished tutorials new occasions to start: grown plants, and 20,000 ticks run on
    // the model alone, without drawing frames. The last wait lets the views react before both the
    // scenario and the hints are checked to be absent.
    void ExpectNoRepeatAfterARestart() {
        player.Restart();
        player.Wait(game().config().openingTime + 0.5);
        CloseDialogs(player);
        for (const char* key : {"simple", "mint", "mushroom", "solar_panel"}) Grow(player, key);
        for (int i = 0; i < 20'000; ++i) game().Tick();
        player.Wait(3);
        EXPECT_EQ(game().scenarioPlayer->scenarioContext, nullptr);
        EXPECT_TRUE(game().cueletManager->cuelets.empty());
    }

    Follower follower{player, fmt::format("guidance/{}x{}", GetParam().x, GetParam().y)};
};

TEST_P(ObeyingTheScreen, LeadsThroughEveryTutorialOnce) {
    ReachTheFirstFusionAndTeaBookLevel();
    PlantTheBlend();
    MeetTheLaterBuildings();
    TapTheBestUpgradeAgainAndAgain();
    ExpectNoRepeatAfterARestart();
}

// The sizes are 9:16, 9:21 and 3:4, and 9:16 again at twice the pixels, which would show a layout
// that depends on pixels instead of shape. The generator names each case by its size, such as
// 432x1008.
INSTANTIATE_TEST_SUITE_P(Screens, ObeyingTheScreen,
                         testing::Values(Vec2i(540, 960), Vec2i(432, 1008), Vec2i(600, 800), Vec2i(1080, 1920)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace VSK
