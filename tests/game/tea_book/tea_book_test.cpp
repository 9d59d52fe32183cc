/*
 * Checks that each tea has a book entry, that an entry opens once its plant has finished
 * activating, and that its level outlives a restart. The flag is expected only while the entry is
 * open and the energy covers its next level.
 */
#include "game/tea_book/tea_book.h"

#include "game/flagger/flagger.h"
#include "game/plant/plant.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

class TeaBookTest : public GameTest {
protected:
    TeaBookTest() { Start(); }

    // Looked up on each call, so it gives the loaded entry after Restart.
    TeaBookItem& Mint() const { return *world().teaBook->GetItem(game().config().GetTeaKey("mint")->config()); }
};

TEST_F(TeaBookTest, EveryTeaHasAnEntryThatStartsWithoutABonus) {
    for (const TeaEntry* tea : game().config().teas) {
        const TeaBookItem* item = world().teaBook->GetItem(tea->config());
        ASSERT_TRUE(item) << tea->config().key();
        EXPECT_EQ(item->GetMultiplier(), 0);
    }
}

TEST_F(TeaBookTest, AnEntryOpensWithItsGrownPlantAndKeepsItsLevel) {
    // Exactly the next level's price, so the flag below is held back by the growing plant alone,
    // and the upgrade leaves nothing for a second.
    world().energy.SetValue(Mint().level().GetCost());
    Buildee& plant =
        world().AddNewBuildee(dynamic_cast<const PlantConfig&>(game().config().GetEntityKey("mint")->config()));
    EXPECT_FALSE(Mint().unlocked);
    EXPECT_FALSE(Mint().flagger->state);
    Tick(plant.activateLeftTime);
    EXPECT_TRUE(Mint().flagger->state);

    EXPECT_TRUE(Mint().TryUpgrade());
    EXPECT_EQ(world().energy, 0);
    EXPECT_FALSE(Mint().flagger->state);
    EXPECT_FALSE(Mint().TryUpgrade());

    // Enough for the first level, which the loaded entry is past.
    world().energy.SetValue(Mint().config().level->GetCost(0));
    Restart();
    EXPECT_DOUBLE_EQ(Mint().GetMultiplier(), 0.1);
    EXPECT_TRUE(Mint().unlocked);
    EXPECT_FALSE(Mint().flagger->state);
}

}  // namespace
}  // namespace VSK
