/*
 * Runs the editing mode as a small state machine over `selectedSlot` and `isMoving`. Slot taps
 * from the game page arrive in HandleSlotSelected, and Select is the one place that changes both
 * states, so that the cursor and the lit slots follow them. The cursor items it offers lead back
 * into StartMove, ConfirmMove or AskToStore. Moves and storing are written to the slots and saved
 * at once, so closing the page undoes nothing.
 */
#include "game/editing/edit_world_page.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/scene_members.h"
#include "game/buildee/buildee.h"
#include "game/buildee/buildee_cursor.h"
#include "game/dialogs/confirmation_page.h"
#include "game/main/game.h"
#include "game/main/game_page.h"
#include "game/main/game_viewable.h"
#include "game/world/area.h"
#include "game/world/world_viewable.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

/// What the hint says the selected building can do.
std::string HintFor(const Buildee& buildee) {
    const bool movable = dynamic_cast<const IMovable*>(&buildee);
    if (movable && dynamic_cast<const IStorable*>(&buildee)) return "page_edit_selected";
    return movable ? "page_edit_selected_move" : "page_edit_selected_fixed";
}

// An occupied slot will do if its building can move too, since MoveTo swaps the two.
bool CanMoveTo(const Slot& slot) {
    const Buildee* there = slot.buildee;
    return slot.area().unlocked && (!there || dynamic_cast<const IMovable*>(there));
}

}  // namespace

void EditWorldPage::Describe(Type<EditWorldPage>& type) {
    type.Base<Page>();
    type.Field("hasSelected", &EditWorldPage::hasSelected, SceneObjectCrewAttribute{});
    type.Field("hasNotSelected", &EditWorldPage::hasNotSelected, SceneObjectCrewAttribute{});
    type.Field("isMoving", &EditWorldPage::isMoving, SceneObjectCrewAttribute{});
    type.Field("selectedHint", &EditWorldPage::selectedHint, LangerTextCrewAttribute{});
    type.Method("Close", &EditWorldPage::Close, CrewMethodAttribute{});
}

void EditWorldPage::OnContext() {
    Page::OnContext();
    gamePage_ = &context().Require<GamePage>();
    context().Keep(gamePage_->game.onSlotSelected.Subscribe([this](SlotViewable& slot) { HandleSlotSelected(slot); }));
    hasSelected.Create([this] { return selectedSlot.value() != nullptr; }, selectedSlot);
    hasNotSelected.Create([this] { return selectedSlot.value() == nullptr; }, selectedSlot);
    Select(nullptr);
    Analytics().NewDesignEvent("page_editWorld:editWorld_open");
}

void EditWorldPage::OnContextDispose() {
    Page::OnContextDispose();
    // The cursor and the slots belong to the game page and its world, so the marks left on them
    // are cleared here.
    Select(nullptr);
}

// Needs a selected slot with a building on it; both pointers are followed unchecked.
Buildee& EditWorldPage::selectedBuildee() const {
    return *selectedSlot.value()->slot.buildee.value();
}

void EditWorldPage::Move(SlotViewable& slot) {
    autoClose = true;
    Select(&slot, true);
}

void EditWorldPage::HandleSlotSelected(SlotViewable& slot) {
    if (!isOpen() || !slot.unlocked) return;
    // While moving, a tap names a destination. Otherwise a second tap on the selected slot lets go
    // of it, and a tap on an empty one leaves the selection alone.
    if (isMoving) return MoveTo(slot);
    if (selectedSlot == &slot) return Select(nullptr);
    if (slot.hasBuildee) Select(&slot);
}

template <class Face>
void EditWorldPage::Offer(void (EditWorldPage::*action)()) {
    // The cursor holds on to this action, so it checks when pressed that the page still exists and
    // something is still selected.
    const auto act = [page = Handle(*this), action] {
        if (page && page->hasSelected) (*page.*action)();
    };
    gamePage_->cursor->AddItem(std::make_shared<BuildeeCursorItemViewable>(std::make_shared<Face>(), act));
}

void EditWorldPage::Select(SlotViewable* slot, bool moving) {
    selectedSlot.SetValue(slot);
    isMoving.SetValue(moving);
    gamePage_->cursor->SetSlot(slot);
    // Lights only the possible destinations, and only while moving; any other call puts all of
    // them out.
    for (const auto& each : gamePage_->world.value()->allSlots)
        each->selected.SetValue(moving && each.get() != slot && CanMoveTo(each->slot));

    if (!slot) return;
    if (moving) return Offer<ConfirmCursorItemViewable>(&EditWorldPage::ConfirmMove);
    selectedHint.SetValue(HintFor(selectedBuildee()));
    if (dynamic_cast<IMovable*>(&selectedBuildee())) Offer<MoveCursorItemViewable>(&EditWorldPage::StartMove);
    if (dynamic_cast<IStorable*>(&selectedBuildee())) Offer<StoreCursorItemViewable>(&EditWorldPage::AskToStore);
}

// Swaps the two slots' contents. With a rose on A and a bench on B, A is emptied, B gets the rose,
// then A gets the bench; if B was empty, A stays so.
void EditWorldPage::MoveTo(SlotViewable& slot) {
    if (selectedSlot == &slot || !CanMoveTo(slot.slot)) return;
    State<Buildee*>& from = selectedSlot.value()->slot.buildee;
    State<Buildee*>& to = slot.slot.buildee;
    Buildee* moved = from;
    Buildee* other = to;
    // Lifted first, so that no listener ever finds a building on two slots.
    from.SetValue(nullptr);
    to.SetValue(moved);
    from.SetValue(other);
    Game::Of(context()).Save();
    // The selection follows the building to its new slot and moving goes on, so it can be moved
    // again before it is confirmed.
    Select(&slot, true);
}

void EditWorldPage::ConfirmMove() {
    // Reads the selected building, so it must come before the selection is cleared.
    Analytics().NewDesignEvent("page_editWorld:editWorld_move:" + selectedBuildee().config().key());
    Select(nullptr);
    if (autoClose) PopPage();
}

void EditWorldPage::AskToStore() {
    ConfirmationPage::Ask(context(), "conf_page_storage_ask", [page = Handle(*this)] {
        if (page && page->hasSelected) page->Store();
    });
}

void EditWorldPage::Store() {
    Analytics().NewDesignEvent("page_editWorld:editWorld_storage:" + selectedBuildee().config().key());
    // From here until Select(nullptr) the selected slot has no building, so selectedBuildee() must
    // not be called in between.
    selectedSlot.value()->slot.buildee.SetValue(nullptr);
    Game::Of(context()).Save();
    Select(nullptr);
}

}  // namespace VSK
