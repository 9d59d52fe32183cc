/*
 * Runs each target's own seeds first, then mutations of them drawn from a seeded generator, all
 * through one target, so that a failure can be repeated with the same settings.
 */
#include <gmock/gmock.h>

#include "tests/stress/fuzz_targets.h"
#include "tests/support/stress_setting.h"

namespace {

struct Case {
    const char* target;
    int mutations;
};

class FuzzTest : public testing::TestWithParam<Case> {};

TEST_P(FuzzTest, SeedsAndTheirMutationsAreTakenOrRefusedCleanly) {
    const auto target = FuzzTarget::Named(GetParam().target);
    const std::vector<std::string> seeds = target->Seeds();
    for (const std::string& seed : seeds) ASSERT_NO_THROW(target->Run(seed)) << seed;

    Engine::Random random(StressSetting("STEEPWOOD_STRESS_SEED", 1));
    for (int i = 0; i < StressSetting("STEEPWOOD_STRESS_COUNT", GetParam().mutations); ++i) {
        // Takes the seeds in turn: 9 mutations of the 3 saves make 3 of each.
        const std::string input = target->Mutate(seeds[i % seeds.size()], random);
        ASSERT_NO_THROW(target->Run(input)) << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, testing::Values(Case{"save", 9}, Case{"time", 300}, Case{"language", 60}),
                         [](const auto& run) { return run.param.target; });

}  // namespace
