/*
 * Lets the monkey loose on a new, a rich and a full garden and checks the rules after each input.
 * The inputs are split into games, each with its own seed and a new player, and the fixture adds
 * up the inputs and pages over all of them. A failure prints the seed and the trail, and the next
 * game goes on.
 */
#include "tests/stress/monkey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/play/garden.h"
#include "tests/stress/invariants.h"
#include "tests/support/full_garden.h"
#include "tests/support/stress_setting.h"

namespace {

constexpr int kInputsPerGame = 2500;
// Makes ten ways home in a game of full length.
constexpr int kInputsBetweenWaysHome = 250;

enum class Garden { New, Rich, Full };
// In the order of the enum and of the values in the instantiation below, which looks names up by
// index.
constexpr std::array kGardenNames{"New", "Rich", "Full"};

void Prepare(Player& player, Garden garden) {
    if (garden == Garden::New) return;
    // A saved game opens without the cutscene.
    player.Restart();
    VSK::World& world = WorldOf(player);
    if (garden == Garden::Full) VSK::FillGarden(world);
    world.coins.SetValue(1e24);
    world.energy.SetValue(1e12);
    world.fusion.SetValue(1e4);
    world.game().gems.SetValue(1e4);
    // Restarts again, so that play begins from a save that holds the new amounts.
    player.Restart();
}

class MonkeyTest : public testing::TestWithParam<Garden> {
protected:
    void Play(int seed, int inputs) {
        // Odd seeds play with the guidance on, even ones without.
        Player player({.draws = false, .seed = static_cast<std::uint64_t>(seed), .guidance = seed % 2 == 1});
        Prepare(player, GetParam());
        // Declared outside the try block, so the handler can still read its trail.
        Monkey monkey(player, seed);
        try {
            for (int done = 1; done <= inputs; ++done, ++inputsMade) {
                monkey.Act();
                if (done % kInputsBetweenWaysHome == 0) monkey.GoHome();
                CheckGarden(player);
            }
        } catch (const Broken& broken) {
            ADD_FAILURE() << "Seed " << seed << ": " << broken.what() << "\n" << monkey.Trail();
        }
        pagesSeen.insert(monkey.pagesSeen().begin(), monkey.pagesSeen().end());
    }

    int inputsMade = 0;
    std::set<std::string> pagesSeen;
};

TEST_P(MonkeyTest, BreaksNothingAndAlwaysFindsTheWayHome) {
    int seed = StressSetting("STEEPWOOD_STRESS_SEED", 1);
    // 6000 inputs make games of 2500, 2500 and 1000, with consecutive seeds.
    for (int left = StressSetting("STEEPWOOD_STRESS_COUNT", 500); left > 0; left -= kInputsPerGame, ++seed) {
        Play(seed, std::min(left, kInputsPerGame));
        fmt::print("Up to seed {}: {} inputs, on {} pages\n", seed, inputsMade, pagesSeen.size());
        // Without the flush, a crash in the next game could swallow this line.
        std::fflush(stdout);
    }
    fmt::print("Pages: {}\n", fmt::join(pagesSeen, " "));
    EXPECT_GE(pagesSeen.size(), 4u) << "The monkey hardly got anywhere";
}

INSTANTIATE_TEST_SUITE_P(Gardens, MonkeyTest, testing::Values(Garden::New, Garden::Rich, Garden::Full),
                         [](const auto& run) { return kGardenNames[run.index]; });

}  // namespace
