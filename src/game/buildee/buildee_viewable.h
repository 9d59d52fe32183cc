#pragma once

#include "corvane/reactive/viewable.h"
#include "game/namespaces.h"

namespace VSK {

class Buildee;
class BuildeeCursorItemViewable;
class SlotViewable;

/// A building as it is shown on its slot.
class BuildeeViewable : public Viewable {
public:
    using CursorItems = std::vector<std::shared_ptr<BuildeeCursorItemViewable>>;

    static void Describe(Type<BuildeeViewable>& type);

    StateSelector<bool> activated;
    StateSelector<bool> notActivated;
    /// Raised by the view, once per opening, when it first sees the countdown at 0.
    Event<> onActivated;

    Buildee& buildee() const { return *buildee_; }
    SlotViewable& slot() const { return *slot_; }

    void _Setup(Buildee& buildee, SlotViewable& slot);
    CursorItems _GetCursorItems();

protected:
    /// Where a kind builds its own states.
    virtual void Setup() {}
    /// By default one item, which opens the building's page.
    virtual void GetCursorItems(CursorItems& items);

private:
    Buildee* buildee_ = nullptr;
    SlotViewable* slot_ = nullptr;
};

}  // namespace VSK
