#pragma once

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

class Buildee;
class GamePage;
class SlotViewable;

/// The mode in which the player rearranges the garden: a building is selected, then moved or stored.
class EditWorldPage final : public Page {
public:
    static void Describe(Type<EditWorldPage>& type);

    State<SlotViewable*> selectedSlot;
    StateSelector<bool> hasSelected;
    StateSelector<bool> hasNotSelected;
    State<bool> isMoving;  ///< Each tap on a slot then takes the selected building there.
    /// The key of the hint on what the selected building can do: move, store, or neither.
    State<std::string> selectedHint;
    bool autoClose = false;  ///< Confirming the move pops the page.

    /// Starts with the building on that slot already in hand.
    void Move(SlotViewable& slot);
    void Close() { PopPage(); }

    void OnContext() override;
    void OnContextDispose() override;

private:
    Buildee& selectedBuildee() const;

    void HandleSlotSelected(SlotViewable& slot);
    /// Null for none. Brings the cursor and the lit slots in line.
    void Select(SlotViewable* slot, bool moving = false);
    template <class Face>
    void Offer(void (EditWorldPage::*action)());
    void MoveTo(SlotViewable& slot);

    void StartMove() { Select(selectedSlot, true); }
    void ConfirmMove();
    void AskToStore();
    void Store();

    GamePage* gamePage_ = nullptr;
};

class EditWorldPageView final : public PageViewOf<EditWorldPage> {};

}  // namespace VSK
