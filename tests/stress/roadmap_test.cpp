#include "game/roadmap/roadmap.h"

#include <ctime>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "overlay/agent/agent_debugger.h"
#include "tests/play/garden.h"
#include "tests/support/stress_setting.h"

namespace {

using namespace VSK;

// The agent buys along the roadmap with the guide on, as fast as the game ticks. The short form buys the first few
// buildings; the long one, `scripts/stress roadmap`, plays to the end of the roadmap.
TEST(RoadmapStress, TheAgentBuysAlongTheRoadmapWithoutGettingStuck) {
    Player player({.guidance = true});
    AgentDebugger agent;
    agent.active = true;
    player.stage().scene().FindComponent<Main>()->config->GetConfig<GameConfig>()->tps = 10'000;
    const Roadmap& roadmap = *WorldOf(player).roadmap;
    const int wanted =
        std::min<int>(StressSetting("STEEPWOOD_STRESS_COUNT", 3), static_cast<int>(roadmap.items.size()));
    std::clock_t longest = 0;
    for (int frame = 1, progress = 0; progress < wanted && roadmap.GetCurrentItem(); ++frame) {
        ASSERT_LT(frame, 100'000) << "Stuck at building " << progress + 1;
        const std::clock_t start = std::clock();
        player.WaitFrames();
        longest = std::max(longest, std::clock() - start);
        if (std::exchange(progress, roadmap.progress) == progress) continue;
        fmt::print("Building {} of {} at frame {}; longest frame {} ms of CPU\n", progress, roadmap.items.size(), frame,
                   std::exchange(longest, 0) * 1000 / CLOCKS_PER_SEC);
        std::fflush(stdout);
    }
    EXPECT_GE(roadmap.progress, wanted);
}

}  // namespace
