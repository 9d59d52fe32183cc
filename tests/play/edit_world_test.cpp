/*
 * Buys ten buildings in a row at each screen shape and checks, while each is being placed, that
 * the buttons over it hide no other building. A covered building would take no taps while the row
 * is there. Each one is confirmed and finished before the next is bought, so the garden fills up
 * and the check gets harder.
 */
#include <fmt/format.h>

#include "game/buildee/buildee.h"
#include "game/editing/edit_world_page.h"
#include "game/main/game_page_view.h"
#include "game/main/game_viewable.h"
#include "game/roadmap/roadmap.h"
#include "game/world/world_view.h"
#include "tests/play/garden.h"
#include "tests/play/shapes.h"
#include "tests/play/sight.h"
#include "tests/play/steps.h"

namespace VSK {
namespace {

class PlacingScreens : public testing::TestWithParam<Shape> {};

/// The buildings, other than the one on the slot, that the row of buttons over the slot covers.
std::string CoveredByTheRow(const Player& player, const Buildee& placed) {
    // Collects every overlap as text, so an empty string means that nothing is covered and a
    // failure names the pairs.
    std::string covered;
    const WorldView& world = *player.stage().scene().FindComponent<WorldView>();
    for (const SceneObject* item : Sight::Named("Cursor/CursorItem")) {
        if (!Sight::IsVisible(*item)) continue;
        for (const Buildee* other : WorldOf(player).GetEntities<Buildee>()) {
            const Slot* slot = other->GetMySlot();
            // A building without a slot stands nowhere in the garden, so it cannot be covered.
            if (other == &placed || !slot) continue;
            const SceneObject* building = world.GetSlotView(*slot)->object().Find("Buildee/TapArea");
            if (building && Sight::IsVisible(*building) && Sight::BoundsOf(*item).Overlaps(Sight::BoundsOf(*building)))
                covered += fmt::format("{} covers {}; ", item->Path(), building->Path());
        }
    }
    return covered;
}

TEST_P(PlacingScreens, TheRowOverABuildingBeingPlacedCoversNoOtherBuilding) {
    Player player({.size = GetParam().second});
    World& world = WorldOf(player);
    for (int bought = 0; bought < 10; ++bought) {
        // Gives exactly the price of the next roadmap item, so the purchase can always be paid.
        world.coins.SetValue(world.roadmap->GetCurrentItem()->config().cost);
        player.Tap("OpenCraft");
        player.Tap("RoadmapItems/Current/Purchase");
        const Buildee& placed = *world.GetEntities<Buildee>().back();
        // A building that did not get a place brings an alert, which must be answered before the
        // garden can be used.
        if (!world.IsPlaced(placed)) {
            player.WaitUntil([&] { return player.CanTap("AlertPage/Ok"); }, 5);
            player.Tap("AlertPage/Ok");
        }
        // The overlap is measured on the screen, so the camera has to stand still first.
        player.WaitUntil([&] { return !player.stage().scene().FindComponent<GamePageView>()->isMoving(); });
        player.Wait(0.5);
        player.Screenshot(fmt::format("placing_{}_{}", placed.config().key(), GetParam().first));
        EXPECT_EQ(CoveredByTheRow(player, placed), "") << placed.config().key();
        TapCursor(player, "ConfirmFace");
        ASSERT_FALSE(GameOf(player).viewable->navigator->Has<EditWorldPage>());
        // Takes off all the time that is left, which finishes the building at once: with 600 left,
        // the change is -600.
        world.GetEntities<Buildee>().back()->ChangeActivationTime(-placed.activateLeftTime);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlacingScreens, EveryShape(), ShapeName);

}  // namespace
}  // namespace VSK
