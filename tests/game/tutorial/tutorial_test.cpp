/*
 * Checks when the guide starts a scenario, when it holds one back and how scenarios and purchase
 * hints end. Tests change the state that a tutorial waits for, run a few frames and then take the
 * running scenario, which reports it and stops it. Because taking it clears the player, the next
 * check sees only what started since.
 */
#include "game/tutorial/tutorial.h"

#include <gmock/gmock.h>

#include "game/cuelet/cuelet.h"
#include "game/cutscene/cutscene.h"
#include "game/dialogs/alert_page.h"
#include "game/editing/edit_world_page.h"
#include "game/home/best_upgradable.h"
#include "game/home/home_page.h"
#include "game/lab/lab.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/scenario/scenario_player.h"
#include "game/tutorial/scenario_tutorials.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TutorialTest : public GameTest {
protected:
    // A scenario has to start once the cutscene is skipped, and it is taken here so that each test
    // begins with none running.
    TutorialTest() {
        guidance = true;
        Start();
        game().viewable->cutscenePlayer->Skip();
        RunFrames(3);
        EXPECT_TRUE(TakeScenario());
    }

    /// Whether one was running.
    bool TakeScenario() const {
        const bool running = game().scenarioPlayer->scenario.value() != nullptr;
        game().scenarioPlayer->Stop();
        return running;
    }

    /// Leaves the frames in which the guide makes sure that it is free to talk.
    void SetCoins(double coins) {
        world().coins.SetValue(coins);
        RunFrames(kFramesToStart);
    }

    static constexpr int kFramesToStart = 3;
};

TEST_F(TutorialTest, LettersAreExplainedOnceAndTheFlagIsSavedUnderItsOwnName) {
    SetCoins(2399);
    EXPECT_FALSE(TakeScenario());
    SetCoins(2400);
    EXPECT_TRUE(TakeScenario());

    Restart();
    SetCoins(5000);
    EXPECT_FALSE(TakeScenario());
    // One substring spans both entries, so their order and the different case of "shown" and
    // "Shown" are part of the saved format.
    EXPECT_THAT(StoredText(), HasSubstr(R"("startup":{"data":{"shown":true}},"abc_numbers":{"data":{"Shown":true}})"));
    EXPECT_THAT(StoredText(), HasSubstr(R"("lab":{"data":{}})"));
}

TEST_F(TutorialTest, ABuildingIsIntroducedOnlyBackOnTheHomePage) {
    // This opens the edit page, and the introduction waits for as long as that page is up.
    world().AddNewBuildee(dynamic_cast<const BuildeeConfig&>(game().config().GetEntityKey("simple")->config()));
    RunSeconds(2);
    EXPECT_FALSE(TakeScenario());
    game().viewable->navigator->Pop<EditWorldPage>();
    RunFrames(kFramesToStart);
    EXPECT_TRUE(TakeScenario());
}

TEST_F(TutorialTest, TheGuideNeverTalksOverItselfOrADialog) {
    const auto& welcome =
        dynamic_cast<const StartupScenarioTutorialConfig&>(world().tutorialManager->tutorials.front()->config());
    game().scenarioPlayer->Play(*welcome.scenario);
    // Keeps the instance itself: the same scenario started afresh would be a different object and
    // fail the comparison.
    const std::shared_ptr<Scenario> playing = game().scenarioPlayer->scenario;
    SetCoins(2400);
    EXPECT_EQ(game().scenarioPlayer->scenario.value(), playing);

    game().scenarioPlayer->Stop();
    AlertPage::Show(world().context(), "A dialog", {});
    RunFrames(kFramesToStart);
    EXPECT_FALSE(TakeScenario());
    game().viewable->navigator->Pop<AlertPage>();
    // The condition still holds from the 2400 coins, so the dialog only put the talk off.
    RunFrames(kFramesToStart);
    EXPECT_TRUE(TakeScenario());
}

TEST_F(TutorialTest, HoldingIsTaughtOnlyAfterQuickTaps) {
    SetCoins(1e9);
    // Takes whatever the jump in coins set off, which would otherwise count as the hint about
    // holding.
    TakeScenario();
    // Waits the gap before each tap: 2.5 seconds apart is too slow to bring the hint, 1.5 is quick
    // enough, and after that showing even 0.1 brings none.
    const auto tapFourTimes = [&](double gap) {
        for (int i = 0; i < 4; ++i) {
            RunSeconds(gap);
            game().viewable->homePage->bestUpgradable->Upgrade();
        }
        RunFrames(kFramesToStart);
        return TakeScenario();
    };
    EXPECT_FALSE(tapFourTimes(2.5));
    EXPECT_TRUE(tapFourTimes(1.5));
    EXPECT_FALSE(tapFourTimes(0.1));
}

TEST_F(TutorialTest, APurchaseHintComesAndGoesWithTheCoins) {
    const auto& hints = game().cueletManager->cuelets;
    const double cost = world().roadmap->GetCurrentItem()->config().cost;
    SetCoins(cost);
    ASSERT_EQ(hints.Count(), 1);
    const auto first = hints[0];
    SetCoins(cost + 1);
    EXPECT_THAT(hints.value(), ElementsAre(first));
    EXPECT_EQ(first->steps.size(), 3U);

    SetCoins(cost - 1);
    EXPECT_TRUE(hints.empty());
    EXPECT_TRUE(first->context().disposed());
    SetCoins(cost);
    game().cueletManager->RemoveAll();
    // The balance does not change here; the frames alone bring the hint back after its removal.
    SetCoins(cost);
    EXPECT_EQ(hints.Count(), 1);
}

TEST_F(TutorialTest, OtherPlantsStayOutOfTheMixUntilTheTaughtPairIsFound) {
    const PlantConfig& mint = Build<Plant>("mint").config();
    const PlantConfig& apple = Build<Plant>("apple").config();
    Build("lime");
    Lab& lab = Build<Lab>("lab");
    lab.AddPlant(mint);
    // Refused without an error while the first recipe is locked; the same call goes through after
    // Unlock.
    lab.AddPlant(apple);
    EXPECT_THAT(lab.plants.value(), ElementsAre(&mint));

    lab.recipes.front()->Unlock();
    lab.AddPlant(apple);
    EXPECT_THAT(lab.plants.value(), ElementsAre(&mint, &apple));
}

TEST_F(TutorialTest, AScenarioAdvancesOncePerStepAndAnEmptyOneNeverRuns) {
    ScenarioPlayer& player = *game().scenarioPlayer;
    const SceneObject& scenarios = stage.content().Load("config/scenarios");
    player.Play(*scenarios.Find("startup")->GetComponent<ScenarioConfig>());
    const auto running = std::static_pointer_cast<SequentialScenario>(player.scenario.value());
    running->steps[0]->CompleteStep();
    // Completing a finished step again must not skip steps[1].
    running->steps[0]->CompleteStep();
    EXPECT_EQ(running->currentStep, running->steps[1].get());

    // Having no steps, it leaves nothing running, yet playing it still disposes the scenario that
    // ran before.
    player.Play(*Spawn("components: [SequentialScenarioConfig]").GetComponent<ScenarioConfig>());
    EXPECT_TRUE(running->context().disposed());
    EXPECT_FALSE(TakeScenario());
}

TEST_F(TutorialTest, ALateTapOnAStepOfAStoppedScenarioDoesNothing) {
    ScenarioPlayer& player = *game().scenarioPlayer;
    const auto& startup = *stage.content().Load("config/scenarios").Find("startup")->GetComponent<ScenarioConfig>();
    player.Play(startup);
    // Keeps the step alive past its scenario, as a tap that arrives late would find it.
    const auto shown = Share(*player.scenario.value()->currentStep.value());
    player.Play(startup);
    RunFrames();

    shown->CompleteStep();

    EXPECT_EQ(static_cast<SequentialScenario&>(*player.scenario.value()).currentStepIndex, 0);
}

}  // namespace
}  // namespace VSK
