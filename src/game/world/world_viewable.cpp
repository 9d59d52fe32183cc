/*
 * Mirrors the world, its areas and their slots as observable objects for the views to render. The
 * tree of areas and slots is built once, in the constructors, while the values inside it follow
 * the game's own states. A tap on a slot is passed up to the game's viewable, where the screens
 * listen.
 */
#include "game/world/world_viewable.h"

#include "corvane/list/list_loader.h"
#include "corvane/members/scene_members.h"
#include "game/buildee/buildee.h"
#include "game/buildee/buildee_viewable.h"
#include "game/main/game_viewable.h"
#include "game/world/area.h"
#include "game/world/world.h"

namespace VSK {

void SlotViewable::Describe(Type<SlotViewable>& type) {
    type.Base<Viewable>();
    type.Field("buildee", &SlotViewable::buildee);
    type.Field("selected", &SlotViewable::selected, SceneObjectCrewAttribute{});
    type.Field("unlocked", &SlotViewable::unlocked, SceneObjectCrewAttribute{});
    type.Field("hasBuildee", &SlotViewable::hasBuildee);
}

SlotViewable::SlotViewable(Slot& shown) : slot(shown) {
    // Worked out again whenever the slot's building changes, so moving a building gives its new
    // slot a viewable of its own.
    buildee.Create([this] { return slot.buildee.value() ? slot.buildee.value()->CreateViewable(*this) : nullptr; },
                   slot.buildee);
    hasBuildee.Create([this] { return slot.buildee.value() != nullptr; }, slot.buildee);
    unlocked.SetTarget(slot.area().unlocked);
}

void SlotViewable::Select() {
    GameViewable::Of(slot.context()).onSlotSelected.Raise(*this);
}

void AreaViewable::Describe(Type<AreaViewable>& type) {
    type.Base<Viewable>();
    type.Field("locked", &AreaViewable::locked, SceneObjectCrewAttribute{});
    type.Field("unlocked", &AreaViewable::unlocked, SceneObjectCrewAttribute{});
    type.Field("slots", &AreaViewable::slots);
}

AreaViewable::AreaViewable(Area& shown) : area(shown) {
    locked.Create([this] { return !area.unlocked; }, area.unlocked);
    unlocked.SetTarget(area.unlocked);
    for (const auto& slot : area.slots) slots.Add(std::make_shared<SlotViewable>(*slot));
}

void WorldViewable::Describe(Type<WorldViewable>& type) {
    type.Base<Viewable>();
    type.Field("entities", &WorldViewable::entities, ListLoaderCrewAttribute{});
}

WorldViewable::WorldViewable(World& shown) : world(shown) {
    for (const auto& area : world.areas) {
        // The reference leads into the AreaViewable, not into `areas`, so it stays valid when that
        // vector grows. `allSlots` shares the same slot objects, in area order.
        const auto& slots = areas.emplace_back(std::make_shared<AreaViewable>(*area))->slots.value();
        allSlots.insert(allSlots.end(), slots.begin(), slots.end());
    }
    entities.Create(
        [this] {
            std::vector<std::shared_ptr<Viewable>> viewables;
            for (auto* entity : world.GetEntities<IEntityViewable>()) viewables.push_back(entity->GetViewable());
            return viewables;
        },
        world.entities);
}

void WorldViewable::OnContext() {
    // Unlocking an area does not change the entity list that the selector watches, so it has to be
    // told to work out its viewables again.
    SignalBroker::WithContext(context()).Listen<NewAreaUnlockedSignal>([this](const auto&) { entities.Changed(); });
}

}  // namespace VSK
