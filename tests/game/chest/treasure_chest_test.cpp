/*
 * Claims rewards from a treasure chest and reloads it with a damaged ladder. A second claim before
 * the next tick is refused, and a chest whose saved rewards or progress do not fit starts over at
 * 0.
 */
#include "game/chest/treasure_chest.h"

#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using TreasureChestTest = GameTest;

TEST_F(TreasureChestTest, ASecondClaimBeforeTheNextTickTakesNothing) {
    Start();
    auto& chest = Build<TreasureChest>("chest");
    Tick();
    EXPECT_TRUE(chest.PurchaseCurrent());
    EXPECT_FALSE(chest.PurchaseCurrent());
    EXPECT_EQ(chest.progress, 1);
}

TEST_F(TreasureChestTest, ASavedLadderThatDoesNotFitStartsANewCycle) {
    const std::function<void(TreasureChest&)> damages[] = {
        [](TreasureChest& chest) { chest.rewards.resize(1); },
        [](TreasureChest& chest) { chest.rewards.resize(40); },
        [](TreasureChest& chest) { chest.progress.SetValue(-3); },
    };
    Start();
    Build("chest");
    for (const auto& damage : damages) {
        world().GetEntity<TreasureChest>()->progress.SetValue(3);
        // The damage is done to the live chest and reaches the save through the quit inside
        // Restart. The world is new after that, so the chest must be fetched again.
        damage(*world().GetEntity<TreasureChest>());
        Restart();
        Tick();
        auto& chest = *world().GetEntity<TreasureChest>();
        EXPECT_EQ(chest.progress, 0);
        EXPECT_EQ(chest.rewards.size(), chest.config().items.size());
        EXPECT_TRUE(chest.PurchaseCurrent());
    }
}

}  // namespace
}  // namespace VSK
