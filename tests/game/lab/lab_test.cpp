/*
 * Takes the lab through its cycle: AddPlant fills the mix, Infuse spends fusion and starts the
 * wait, Claim reveals the result, and after a success a cooldown runs before the lab is idle
 * again. A recipe found this way can be bought once. Fuse and WaitItOut shorten these steps, and
 * RestartWith edits the save between two runs to see how damaged data is taken in.
 */
#include "game/lab/lab.h"

#include <nlohmann/json.hpp>

#include "game/flagger/flagger.h"
#include "game/lab/combine_tab.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LabTest : public GameTest {
protected:
    LabTest() {
        Start();
        Build("lab");
    }

    Lab& lab() const { return *world().GetEntity<Lab>(); }
    const PlantConfig& Kind(std::string_view key) const {
        return dynamic_cast<const PlantConfig&>(game().config().GetEntityKey(key)->config());
    }

    bool Fuse(std::string_view first, std::string_view second) const {
        lab().ClearPlants();
        return lab().AddPlant(Kind(first)) && lab().AddPlant(Kind(second)) && lab().Infuse();
    }

    void WaitItOut() const {
        // Passes enough ticks to end an infusion or a cooldown alike; the Tick then lets the lab
        // act on it.
        lab().PassedTicks(std::numeric_limits<int>::max());
        Tick();
    }

    void RestartWith(const std::string& pointer, const Json& value) {
        // The order matters: Restart quits the game, which writes the save, and Start replaces the
        // running game without saving, so the edited text is what gets loaded.
        Restart();
        Json save = Json::parse(StoredText());
        // The lab is expected as the last entity, so a test using this must build nothing after
        // it.
        save["worlds"]["garden"]["entities"].back()["data"][Json::json_pointer(pointer)] = value;
        headless.prefs.SetString("maingame", save.dump());
        Start();
    }
};

TEST_F(LabTest, TheMixTakesTwoDifferentKindsAndOnlyWhileIdle) {
    EXPECT_TRUE(lab().AddPlant(Kind("mint")));
    EXPECT_FALSE(lab().AddPlant(Kind("mint")));
    EXPECT_FALSE(lab().Infuse());
    EXPECT_TRUE(lab().AddPlant(Kind("lime")));
    EXPECT_FALSE(lab().AddPlant(Kind("apple")));

    EXPECT_TRUE(lab().Infuse());
    EXPECT_FALSE(lab().RemovePlant(Kind("mint")));
    lab().ClearPlants();
    EXPECT_EQ(lab().plants.Count(), 2);
}

TEST_F(LabTest, EveryShippedRecipeCanBeFoundAndIsBoughtOnce) {
    ASSERT_EQ(lab().recipes.size(), 20U);
    for (const auto& recipe : lab().recipes) {
        SCOPED_TRACE(recipe->config().key());
        const auto mix = recipe->config().mix();
        world().fusion.SetValue(recipe->GetFusionCost());
        world().coins.SetValue(recipe->config().cost);
        EXPECT_FALSE(recipe->Purchase());

        // Given in reverse, so the order of the two plants must not matter.
        ASSERT_TRUE(Fuse(mix[1]->key(), mix[0]->key()));
        EXPECT_EQ(world().fusion, 0);
        WaitItOut();
        EXPECT_TRUE(lab().flaggerSource->state);
        lab().Claim();
        EXPECT_FALSE(lab().flaggerSource->state);
        EXPECT_TRUE(recipe->flaggerSource->state);
        // This second wait is the cooldown; without it the lab would not be idle for the next
        // recipe.
        WaitItOut();

        const Buildee* plant = recipe->Purchase();
        ASSERT_TRUE(plant);
        EXPECT_EQ(plant->config().key(), recipe->config().key());
        world().coins.SetValue(recipe->config().cost);
        EXPECT_FALSE(recipe->flaggerSource->state);
        EXPECT_FALSE(recipe->Purchase());
    }
}

TEST_F(LabTest, AFailureHasNoCooldownAndIsRememberedAcrossARestart) {
    ASSERT_TRUE(Fuse("mint", "apple"));
    Restart(3600);
    Tick();
    EXPECT_THAT(AnalyticsEvents(), Contains(HasSubstr("page_lab:lab_fusion_fail_wrongCombo:mint,apple")));
    lab().Claim();
    Tick();
    EXPECT_EQ(lab().state, LabState::Idle);

    // The mix has failed before, so it is refused in the other order too, and fusion stays at 30.
    EXPECT_FALSE(Fuse("apple", "mint"));
    EXPECT_EQ(world().fusion, 30);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(LabTest, ASkipIsPaidOnceAndOnlyForItsOwnWait) {
    ASSERT_TRUE(Fuse("mint", "lime"));
    // Only the first SkipInfusing may cost gems here: no cooldown is running yet, and the repeat
    // finds the infusion already skipped.
    lab().SkipCooldown();
    lab().SkipInfusing();
    lab().SkipInfusing();
    EXPECT_EQ(game().gems, 97);

    Tick();
    lab().Claim();
    lab().SkipInfusing();
    game().gems.SetValue(3);
    lab().SkipCooldown();
    EXPECT_EQ(lab().leftTime, lab().config().cooldown);
}

TEST_F(LabTest, ALabInMidFusionIsSavedAgainAsItWasLoaded) {
    const auto saved = [&] { return Json::parse(StoredText())["worlds"]["garden"]["entities"].back()["data"]["lab"]; };
    ASSERT_TRUE(Fuse("mint", "lime"));
    WaitItOut();
    lab().Claim();
    WaitItOut();
    ASSERT_TRUE(Fuse("lime", "apple"));
    Restart();
    // Written by the game that ran the fusions. The later saved() comes from the game that loaded
    // this text, so equality shows that loading and saving lost nothing.
    const Json first = saved();
    EXPECT_EQ(first["recipes"]["limint"].dump(), R"({"key":"limint","unlocked":true,"purchased":false})");
    EXPECT_EQ(first["customRecipes"].size(), 2U);

    Restart();
    EXPECT_EQ(saved(), first);
    EXPECT_EQ(lab().state, LabState::Infusing);
    EXPECT_EQ(lab().result.value()->config().key(), "applime");
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(LabTest, TheBenchOffersEachGrownIngredientOnceAndDropsTheRestFromTheMix) {
    for (const char* key : {"simple", "lime", "mint", "mint"}) Build(key);
    // Added without Build, so this apple is still activating and does not count as grown.
    world().AddNewBuildee(Kind("apple"));
    lab().AddPlant(Kind("apple"));
    lab().AddPlant(Kind("lime"));

    const Pages::LabPage::CombineTabViewable bench(lab());
    EXPECT_THAT(lab().plants.value(), testing::ElementsAre(&Kind("lime")));
    ASSERT_EQ(bench.allPlants.value().size(), 1U);
    // Mint is offered once despite two plants, lime is already in the mix, and apple is not grown.
    EXPECT_EQ(bench.allPlants.value().front()->plant.key(), "mint");
}

TEST_F(LabTest, ADamagedFusionEndsAndItsRecipeCanStillBeFound) {
    const std::pair<std::string, Json> damages[] = {{"/lab/plants/1", "no_such_plant"},
                                                    {"/lab/plants", Json::array()},
                                                    {"/lab/plants/1", Kind("mint").type()},
                                                    {"/state", 7}};
    world().fusion.SetValue(1000);
    for (const auto& [pointer, value] : damages) {
        SCOPED_TRACE(pointer + " = " + value.dump());
        // Must succeed on each pass, which shows that the damaged attempt before did not mark the
        // mix as a failed one.
        ASSERT_TRUE(Fuse("mint", "lime"));
        RestartWith(pointer, value);
        WaitItOut();
        lab().Claim();
        Tick();
        EXPECT_EQ(lab().state, LabState::Idle);
    }

    ASSERT_TRUE(Fuse("mint", "lime"));
    // Counting the largest int off the smallest would leave the range of int, so this value cannot
    // be counted down as it stands.
    RestartWith("/leftTime", std::numeric_limits<int>::min());
    WaitItOut();
    lab().Claim();
    EXPECT_TRUE(lab().recipes.front()->unlocked);
}

}  // namespace
}  // namespace VSK
