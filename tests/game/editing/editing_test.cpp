/*
 * Moves, stores and places buildings through the viewables that a player's taps would reach. Tap
 * selects a slot, Choose picks an entry of the cursor there, and the tests then compare slots,
 * open pages and the storage flag. For a building selected in edit mode, entry 0 starts a move and
 * entry 1 asks to store it.
 */
#include "game/buildee/buildee_cursor.h"
#include "game/dialogs/alert_page.h"
#include "game/dialogs/confirmation_page.h"
#include "game/editing/edit_world_page.h"
#include "game/editing/storage_page.h"
#include "game/home/home_page.h"
#include "game/main/game_page.h"
#include "game/tea/tea_machine.h"
#include "game/world/area.h"
#include "game/world/world_viewable.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using testing::Contains;

class EditingTest : public GameTest {
protected:
    EditingTest() { Start(); }

    NavigatorViewable& navigator() const { return *game().viewable->navigator; }
    HomePage& home() const { return *game().viewable->homePage; }
    BuildeeCursorViewable& cursor() const { return *game().viewable->gamePage->cursor; }
    const auto& slots() const { return game().viewable->gamePage->world.value()->allSlots; }
    auto LitSlots() const {
        return std::ranges::count_if(slots(), [](const auto& slot) { return slot->selected.value(); });
    }

    // The slot must be among allSlots, as the search result is used unchecked.
    void Tap(const Slot* slot) const {
        (*std::ranges::find_if(slots(), [&](const auto& each) { return &each->slot == slot; }))->Select();
    }
    // The copied pointer keeps the item alive in case Select makes the cursor replace its items.
    void Choose(int item) const { std::shared_ptr(cursor().items[item])->Select(); }

    Buildee& BuildInStorage() {
        Buildee& buildee = Build("lime");
        // Emptying the slot leaves the building in the world without a place, which is how a
        // stored one looks.
        buildee.GetMySlot()->buildee.SetValue(nullptr);
        return buildee;
    }
};

TEST_F(EditingTest, AMoveSwapsWithWhatIsMovableAndNeverStandsABuildingOnTwoSlots) {
    Buildee& mint = Build("mint");
    Buildee& apple = Build("apple");
    Slot* const first = mint.GetMySlot();
    Slot* const second = apple.GetMySlot();
    // Runs at each change of the second slot, so it also sees the middle of a swap, when one
    // building must not stand on both slots.
    const Subscription watch =
        second->buildee.onChanged.Subscribe([&] { EXPECT_NE(first->buildee.value(), second->buildee.value()); });
    home().OpenEditWorld();
    Tap(first);
    Choose(0);
    // All of the area but the teapot's slot and its own.
    EXPECT_EQ(LitSlots(), std::ssize(first->area().slots) - 2);

    // The teapot, a slot in an edge area and the building's own slot are no targets. These taps
    // neither move the mint nor end the move, which the tap on second completes.
    Tap(world().GetEntity<TeaMachine>()->GetMySlot());
    Tap(world().GetEdgeAreas().front()->slots.front().get());
    Tap(first);
    EXPECT_EQ(mint.GetMySlot(), first);

    Tap(second);
    EXPECT_EQ(mint.GetMySlot(), second);
    EXPECT_EQ(apple.GetMySlot(), first);

    navigator().Pop<EditWorldPage>();
    EXPECT_EQ(LitSlots(), 0);
    EXPECT_EQ(cursor().slot.value(), nullptr);
}

TEST_F(EditingTest, StoringAsksFirstAndLeavesNothingSelected) {
    const Buildee& mint = Build("mint");
    home().OpenEditWorld();
    Tap(mint.GetMySlot());
    Choose(1);
    navigator().Get<ConfirmationPage>()->Cancel();
    EXPECT_FALSE(home().openStorage);

    // Cancelling kept the selection, so storing can be chosen again without a new tap.
    Choose(1);
    navigator().Get<ConfirmationPage>()->Confirm();
    EXPECT_TRUE(home().openStorage);
    EXPECT_TRUE(navigator().Get<EditWorldPage>()->hasNotSelected);
    EXPECT_THAT(AnalyticsEvents(), Contains("page_editWorld:editWorld_storage:mint"));
}

TEST_F(EditingTest, PlacingIntoAFullGardenOpensOneAreaAndPlacesAfterTheAlert) {
    const Buildee& stored = BuildInStorage();
    while (!world().IsSlotsFull()) Build("mint");

    home().OpenStorage()->items[0]->Place();
    EXPECT_FALSE(navigator().Has<StoragePage>());
    EXPECT_FALSE(world().IsPlaced(stored));
    // Until Ok is handled the building has no slot; afterwards the cursor stands on it in the
    // newly opened area.
    navigator().Get<AlertPage>()->Ok();
    RunFrames();

    EXPECT_EQ(std::ranges::count_if(world().areas, [](const auto& area) { return area->unlocked.value(); }), 2);
    EXPECT_EQ(&cursor().slot.value()->slot, stored.GetMySlot());
    EXPECT_FALSE(home().openStorage);
    Choose(0);
    EXPECT_TRUE(game().viewable->IsHomeOnTop());
}

TEST_F(EditingTest, ABuildingWithNowhereToStandShowsTheStorageAtOnceAndStaysThere) {
    // With each area unlocked there is none left to open, so a full garden sends the next building
    // to storage.
    for (const auto& area : world().areas) area->unlocked.SetValue(true);
    while (!world().IsSlotsFull()) Build("mint");
    EXPECT_FALSE(home().openStorage);

    Build("lime");
    EXPECT_TRUE(home().openStorage);

    navigator().Pop<AlertPage>();
    home().OpenStorage()->items[0]->Place();
    EXPECT_EQ(navigator().Get<AlertPage>()->message, "No empty slot!");
    EXPECT_TRUE(navigator().Has<StoragePage>());
}

}  // namespace
}  // namespace VSK
