/*
 * Holds the areas of a world with their slots and neighbours, and turns them into save records and
 * back. The slot alone knows what stands on it: it points to its building, and its record stores
 * just that building's id. Loading an area therefore needs the world's entities in place, and
 * linking neighbours needs all the areas to exist.
 */
#include "game/world/area.h"

#include "game/buildee/buildee.h"
#include "game/save/keyed_records.h"
#include "game/world/world.h"

namespace VSK {

void SlotData::Describe(Type<SlotData>& type) {
    type.Field("id", &SlotData::id, JsonDataAttribute{});
}

void AreaData::Describe(Type<AreaData>& type) {
    type.Field("unlocked", &AreaData::unlocked, JsonDataAttribute{});
    type.Field("slots", &AreaData::slots, JsonDataAttribute{});
}

void AreaConfig::Describe(Type<AreaConfig>& type) {
    type.Base<Config>();
    type.Field("_fetch", &AreaConfig::_fetch);
    type.Field("radius", &AreaConfig::radius);
    type.Field("neighbors", &AreaConfig::neighbors);
    type.Field("slots", &AreaConfig::slots);
}

void AreaConfig::Fetch() {
    slots = object().GetComponentsInChildren<const SlotConfig>(Inactive::Include);
    neighbors.clear();
    if (!object().parent()) return;
    for (const AreaConfig* other : object().parent()->GetComponentsInChildren<AreaConfig>(Inactive::Include)) {
        const float distance = glm::distance(other->transform().position(), transform().position());
        // Measured with this area's own radius, so a link can be one-sided: at distance 2.5, an
        // area of radius 3 lists one of radius 2 but is not listed by it. A sibling exactly at the
        // radius is left out.
        if (other != this && distance < radius) neighbors.push_back(other);
    }
}

void AreaConfig::OnEditorValidate() {
    if (std::exchange(_fetch, false)) Fetch();
    RefuseRepeatedKeys(slots);
}

void Slot::OnContext() {
    area_ = &context().Require<Area>();
}

SlotData Slot::SaveData() const {
    return {buildee.value() ? buildee.value()->id() : SlotData::kEmpty};
}

void Slot::LoadData(const SlotData& data) {
    // Emptied before IsPlaced is asked, or a building already standing here would count as placed
    // and be turned away.
    buildee.SetValue(nullptr);
    if (data.id == SlotData::kEmpty) return;

    const World& world = World::Of(context());
    // An entity that is not a building gives null here, and the slot stays empty. If two slots
    // both store id 5, the first one loaded gets the building and the second gets a note.
    auto* stored = dynamic_cast<Buildee*>(world.GetEntity(data.id));
    if (stored && !world.IsPlaced(*stored)) return buildee.SetValue(stored);
    SaveRepairs::Of(context()).Note(fmt::format("slot '{}' of '{}' holds building {}, which {}", config().key(),
                                                area_->config().key(), data.id,
                                                stored ? "stands elsewhere too" : "does not exist"));
}

void Area::OnContext() {
    slots = CreateThings<Slot>(config().slots);
}

Slot* Area::GetSlot(const Buildee* buildee) const {
    // Compares plain pointers, so a null `buildee` finds the first empty slot, which GetEmptySlot
    // and IsFull rely on.
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot->buildee.value() == buildee; });
    return found == slots.end() ? nullptr : found->get();
}

void Area::BuildNeighbors() {
    neighbors.clear();
    for (const AreaConfig* neighbor : config().neighbors) {
        for (const auto& area : World::Of(context()).areas) {
            // The config names its neighbours as configs; here they become the live areas of this
            // world.
            if (&area->config() == neighbor) neighbors.push_back(area.get());
        }
    }
}

AreaData Area::SaveData() const {
    return {unlocked, SaveByKey(slots)};
}

void Area::LoadData(const AreaData& data) {
    const bool occupied =
        std::ranges::any_of(data.slots, [](auto& slot) { return slot.second.id != SlotData::kEmpty; });
    // An area that is already open stays open, whatever the record says. So does one whose record
    // fills a slot: `unlocked` false with a slot id of 7 opens the area and leaves a note.
    const bool mustBeOpen = unlocked || occupied;
    if (mustBeOpen && !data.unlocked)
        SaveRepairs::Of(context()).Note("the area '" + config().key() + "' cannot be locked");
    unlocked.SetValue(data.unlocked || mustBeOpen);
    LoadByKey(slots, data.slots, context());
}

}  // namespace VSK
