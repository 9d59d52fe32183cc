#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "corvane/reactive/viewable.h"
#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace VSK {

class Area;
class BuildeeViewable;
class Slot;
class World;

class SlotViewable final : public Viewable {
public:
    static void Describe(Type<SlotViewable>& type);

    explicit SlotViewable(Slot& shown);

    Slot& slot;
    StateSelector<std::shared_ptr<BuildeeViewable>> buildee;  ///< Null while the slot is empty.
    State<bool> selected;                                     ///< Lit as a place that a building may move to.
    StateSelector<bool> unlocked;
    StateSelector<bool> hasBuildee;

    /// Tells the screens that the player tapped this slot.
    void Select();
};

class AreaViewable final : public Viewable {
public:
    static void Describe(Type<AreaViewable>& type);

    explicit AreaViewable(Area& shown);

    Area& area;
    StateSelector<bool> locked;
    StateSelector<bool> unlocked;
    StateList<std::shared_ptr<SlotViewable>> slots;
};

class WorldViewable final : public Viewable, public IWithContext {
public:
    static void Describe(Type<WorldViewable>& type);

    explicit WorldViewable(World& shown);

    World& world;
    std::vector<std::shared_ptr<AreaViewable>> areas;
    /// Of the entities that are shown without standing on a slot.
    StateSelector<std::vector<std::shared_ptr<Viewable>>> entities;
    std::vector<std::shared_ptr<SlotViewable>> allSlots;

    void OnContext() override;
};

}  // namespace VSK
