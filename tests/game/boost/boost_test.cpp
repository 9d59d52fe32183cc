/*
 * Starts boosts by hand and steps the game tick by tick to see their effect on the tea machine and
 * a turbine. Active only arms a run; the following tick turns isActive on and already counts down
 * leftTime, and at zero the effect ends.
 */
#include "game/boost/boost.h"

#include "game/boost/boost_kinds.h"
#include "game/tea/tea_machine.h"
#include "game/turbine/turbine.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

class BoostTest : public GameTest {
protected:
    BoostTest() { Start(); }

    BoostItem& Item(std::string_view key) const {
        for (const auto& item : world().boost->items) {
            if (item->config().key() == key) return *item;
        }
        throw std::invalid_argument("No boost " + std::string(key));
    }
    TeaMachine& machine() const { return *world().GetEntity<TeaMachine>(); }
};

TEST_F(BoostTest, ARunStartsAtTheNextTickAndSpeedsTheMachineUntilItsLastTick) {
    BoostItem& faster = Item("faster");
    faster.Active();
    EXPECT_FALSE(faster.isActive);
    EXPECT_EQ(machine().timerStep, 1);

    int activeTicks = 0;
    for (int i = 0; i < faster.config().time + 10; ++i) {
        Tick();
        if (!faster.isActive) continue;
        ++activeTicks;
        EXPECT_EQ(machine().timerStep, 2);
    }

    // One less than time, because the tick that brings leftTime to 0 also ends the run: with a
    // time of 5, ticks 1 to 4 leave it active.
    EXPECT_EQ(activeTicks, faster.config().time - 1);
    EXPECT_EQ(faster.leftTime, 0);
    EXPECT_EQ(machine().timerStep, 1);
}

TEST_F(BoostTest, TimeAwayLeavesARunAsItWasAndAStartAgainDoesNotAddUp) {
    BoostItem& mushroom = Item("mushroom");
    mushroom.Active();
    Tick(mushroom.config().time - 100);
    EXPECT_EQ(mushroom.leftTime, 100);

    Restart(3600);
    // Restart builds a new world, so the old reference must not be used again. The hour away took
    // nothing from the 100 ticks.
    BoostItem& resumed = Item("mushroom");
    EXPECT_EQ(resumed.leftTime, 100);
    EXPECT_FALSE(resumed.isActive);
    Tick();
    EXPECT_TRUE(resumed.isActive);

    resumed.Active();
    // The full time again, not the 99 left plus a new run.
    EXPECT_EQ(resumed.leftTime, resumed.config().time);
}

TEST_F(BoostTest, TheMushroomMultipliesATurbinesStepUpToItsCap) {
    auto& turbine = Build<Turbine>("mushroom");
    const double step = turbine.price().GetAt(0);
    const double multiplier = static_cast<const MushroomBoostItemConfig&>(Item("mushroom").config()).multiplier;
    Item("mushroom").Active();

    Tick(turbine.config().time);
    EXPECT_DOUBLE_EQ(turbine.energy, step * multiplier);

    // One plain step below the maximum, so a multiplied step would go past it.
    turbine.energy.SetValue(turbine.GetMaxEnergy() - step);
    Tick(turbine.config().time);
    EXPECT_DOUBLE_EQ(turbine.energy, turbine.GetMaxEnergy());
}

}  // namespace
}  // namespace VSK
