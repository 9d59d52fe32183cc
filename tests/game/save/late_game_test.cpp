/*
 * Brings many features of a full garden into a half-finished state, saves, restarts, saves again
 * and requires the two documents to match. State that is lost or changed by a load appears as an
 * entry in the JSON diff.
 */
#include <nlohmann/json.hpp>

#include "game/ads/no_ad.h"
#include "game/boost/boost.h"
#include "game/chest/treasure_chest.h"
#include "game/gnome/gnome_manager.h"
#include "game/honey/honey.h"
#include "game/lab/lab.h"
#include "game/missions/daily_missions.h"
#include "game/rating/rating_us.h"
#include "game/tea_book/tea_book.h"
#include "game/world/area.h"
#include "tests/game/game_fixture.h"
#include "tests/support/full_garden.h"

namespace VSK {
namespace {

using LateGameTest = GameTest;

TEST_F(LateGameTest, EveryFeatureInMidFlightSavesLoadsAndSavesTheSameDocument) {
    Start();
    FillGarden(world());
    world().energy.SetValue(1e30);
    Tick(2000);

    Lab& lab = *world().GetEntity<Lab>();
    // The mix has to be filled before Infuse() can succeed, and the save then holds a lab at work.
    for (int i = 0; i < 2; ++i) lab.AddPlant(lab.config().ingredients[i].plant->config());
    ASSERT_TRUE(lab.Infuse());
    ASSERT_TRUE(world().GetEntity<TreasureChest>()->PurchaseCurrent());
    ASSERT_TRUE(world().teaBook->items.front()->TryUpgrade());
    world().GetEntity<Honey>()->Claim();
    auto& gnomes = *world().GetEntity<GnomeManager>();
    gnomes.createdGnomes = 0;
    gnomes.PickGnomes();
    const auto gnome = gnomes.visibleGnomes[0];
    gnome->Tap();
    for (const auto& boost : world().boost->items) boost->Active();
    world().dailyMissions->missions[0]->Complete();
    world().dailyMissions->missions[0]->Claim();
    // This mission stays unclaimed while the first is claimed, so the document holds both stages.
    world().dailyMissions->missions[1]->Complete();
    // Takes the plant off its slot without removing it from the world, so that a building without
    // a slot is saved too.
    world().GetEntity<Plant>()->GetMySlot()->buildee.SetValue(nullptr);
    const auto isWindMill = [](const Buildee* each) { return each->config().key() == "wind_mill"; };
    const std::vector<Buildee*> buildees = world().GetEntities<Buildee>();
    const auto windMill = std::ranges::find_if(buildees, isWindMill);
    ASSERT_NE(windMill, buildees.end());
    (*windMill)->ChangeActivationTime(500);
    world().comebackTime.SetValue(std::chrono::minutes(7));
    game().noAd->Activate(std::chrono::days(1));
    game().ratingUs->Remind();
    Tick(100);

    const auto document = [&] {
        game().SaveNow(game().GetNow());
        auto saved = nlohmann::ordered_json::parse(StoredText());
        // A start takes a frame, which is time away.
        saved.erase("time");
        // Cuts the value down to whole seconds, so the frame spent on starting disappears:
        // 4,200,166,667 becomes 420, as 4,200,000,000 does.
        saved["worlds"]["garden"]["comebackTime"] = saved["worlds"]["garden"]["comebackTime"].get<long>() / 10'000'000;
        return saved;
    };
    const auto first = document();
    Restart();
    // An empty patch means equal documents; if they differ, the dump names the paths that do.
    EXPECT_EQ(nlohmann::ordered_json::diff(first, document()).dump(), "[]");
    EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
}

}  // namespace
}  // namespace VSK
