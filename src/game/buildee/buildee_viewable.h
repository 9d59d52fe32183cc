#pragma once

#include "corvane/reactive/viewable.h"
#include "game/namespaces.h"

namespace VSK {

class Buildee;
class SlotViewable;

/// A building as it is shown on its slot.
class BuildeeViewable : public Viewable {
public:
    static void Describe(Type<BuildeeViewable>& type);

    StateSelector<bool> activated;
    StateSelector<bool> notActivated;
    /// Raised by the view, once per opening, when it first sees the countdown at 0.
    Event<> onActivated;

    Buildee& buildee() const { return *buildee_; }
    SlotViewable& slot() const { return *slot_; }

    void _Setup(Buildee& buildee, SlotViewable& slot);

protected:
    /// Where a kind builds its own states.
    virtual void Setup() {}

private:
    Buildee* buildee_ = nullptr;
    SlotViewable* slot_ = nullptr;
};

}  // namespace VSK
