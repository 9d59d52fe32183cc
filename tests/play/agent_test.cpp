/*
 * Lets the automatic player loose on whole games and checks that it gives up cleanly when idle,
 * repeats itself exactly, and leaves no objects behind. The first test calls OnTick by hand while
 * the game stands still; the others set the agent active and let the player's frames or waits
 * drive it.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "game/cuelet/cuelet.h"
#include "game/dialogs/toaster.h"
#include "game/lab/lab.h"
#include "game/main/game_viewable.h"
#include "game/roadmap/roadmap.h"
#include "game/scenario/scenario_player.h"
#include "overlay/agent/agent_debugger.h"
#include "tests/play/garden.h"
#include "tests/support/full_garden.h"

namespace {

using namespace VSK;

void SetTps(const Player& player, int tps) {
    player.stage().scene().FindComponent<Main>()->config->GetConfig<GameConfig>()->tps = tps;
}

TEST(Agent, WithNothingToDoItGetsBoredAfterElevenStepsAndLeavesNoDialogOpen) {
    Player player;
    AgentDebugger agent;
    player.Wait(5);
    EXPECT_EQ(agent.tickCounter, 0);

    // The game stands still and nothing is for sale, so every action fails, the tea book's for want of a row.
    Game& game = GameOf(player);
    World& world = WorldOf(player);
    world.coins.SetValue(0);
    world.teas.Clear();
    const auto pages = game.viewable->navigator->stack.Count();
    const auto& scenarios = player.stage().content().Load("config/scenarios");
    game.scenarioPlayer->Play(*scenarios.GetComponentInChildren<ScenarioConfig>());
    game.cueletManager->AddCuelet();
    agent.active = true;
    // Runs 661 ticks, i from 0 to 660, and leaves boredom at 660, which is eleven times 60. The
    // next tick sets it back to 0 and shows the toast.
    for (int i = 0; i <= 11 * 60; ++i) agent.OnTick();
    EXPECT_EQ(agent.boredom, 660);
    EXPECT_FALSE(game.scenarioPlayer->scenario.value());
    EXPECT_TRUE(game.cueletManager->cuelets.empty());
    EXPECT_EQ(game.viewable->navigator->stack.Count(), pages);
    EXPECT_TRUE(game.viewable->toaster->items.empty());

    agent.OnTick();
    EXPECT_EQ(agent.boredom, 0);
    ASSERT_EQ(game.viewable->toaster->items.Count(), 1);
    EXPECT_EQ(game.viewable->toaster->items.value()[0]->toastText.value(), "Bored...!");
    EXPECT_EQ(world.comebackTime.value(), TimeSpan());
    EXPECT_EQ(game.viewable->navigator->stack.Count(), pages);
}

/// Answers the frames it took.
int PlayTo(Player& player, int progress, int mostFrames) {
    AgentDebugger agent;
    agent.active = true;
    SetTps(player, 10'000);
    int frames = 0;
    for (; WorldOf(player).roadmap->progress < progress && frames < mostFrames; ++frames) player.WaitFrames();
    EXPECT_GE(WorldOf(player).roadmap->progress, progress);
    return frames;
}

TEST(Agent, PlaysTheStartOfTheRoadmapTheSameWayFromTheSameSeed) {
    // Each call builds and drops its own Player, so the second game inherits nothing from the
    // first through it.
    const auto play = [] {
        Player player({.guidance = true});
        const int frames = PlayTo(player, 4, 600);
        return std::pair(frames, WorldOf(player).coins.value());
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
}

// The soak benchmark plays a whole month.
TEST(Agent, PlayingOnInAFullGardenLeavesNothingBehind) {
    Player player;
    FillGarden(WorldOf(player));
    for (const auto& recipe : WorldOf(player).GetEntity<Lab>()->recipes) {
        recipe->Unlock();
        recipe->purchased.SetValue(true);
    }
    player.Restart();

    AgentDebugger agent;
    const auto playAndCount = [&] {
        agent.active = true;
        for (int skips = 0; skips < 3; ++skips) {
            // The first test sees boredom reach 660 before it resets, so starting at 601 puts the
            // agent about 60 idle ticks from that point.
            agent.boredom = 601;
            player.Wait(8);
        }
        // Counting happens with the agent at rest, since objects in mid-flight would make the
        // numbers vary.
        agent.active = false;
        player.Wait(20);  // The tray fills, and what was flying lands.
        return std::array{Context::LiveCount(), Subscription::LiveCount(), SceneObject::LiveCount()};
    };
    playAndCount();  // Pools grow to the size they need.
    const auto first = playAndCount();
    // Compares the three counts one by one with those of the second round; fewer is fine, more
    // means something was left behind.
    EXPECT_THAT(playAndCount(), testing::Pointwise(testing::Le(), first));
}

}  // namespace
