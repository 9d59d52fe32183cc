/*
 * Drives the row of buttons shown over a selected slot. `SetSlot` picks the slot and empties the
 * row, then `LoadBuildeeItems` or `AddItem` fills it, and `Select` runs the action of the pressed
 * button. The view places the row over the slot's view in the world, or shrinks it to nothing when
 * there is no such view.
 */
#include "game/buildee/buildee_cursor.h"

#include "corvane/list/list_loader.h"
#include "corvane/members/graphic_members.h"
#include "corvane/ui/ui_member.h"
#include "engine/render/sprite.h"
#include "game/buildee/buildee.h"
#include "game/buildee/buildee_viewable.h"
#include "game/numbers/level.h"
#include "game/world/world_view.h"

namespace VSK {

void BuildeeCursorItemViewable::Describe(Type<BuildeeCursorItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("view", &BuildeeCursorItemViewable::view, SingleViewLoaderCrewAttribute{});
    type.Method("Select", &BuildeeCursorItemViewable::Select, CrewMethodAttribute{});
}

void BuildeeCursorItemViewable::Select() {
    // A button without an action is allowed and does nothing.
    if (action) action();
}

void BuildeeCursorViewable::Describe(Type<BuildeeCursorViewable>& type) {
    type.Base<Viewable>();
    type.Field("items", &BuildeeCursorViewable::items, ListLoaderCrewAttribute{});
    type.Field("slot", &BuildeeCursorViewable::slot);
    type.Field("hasBuildee", &BuildeeCursorViewable::hasBuildee);
}

// Both steps are checked, since no slot may be selected and a selected slot may be empty.
BuildeeCursorViewable::BuildeeCursorViewable(const Context& scope)
    : hasBuildee([this] { return slot.value() && slot.value()->buildee.value(); }, slot), context(scope) {}

// The old buttons act on the previous slot's building, so they must go. Items added before this
// call are lost; fill the row afterwards.
void BuildeeCursorViewable::SetSlot(SlotViewable* selected) {
    slot.SetValue(selected);
    items.Clear();
}

void BuildeeCursorViewable::AddItem(const std::shared_ptr<BuildeeCursorItemViewable>& item) {
    // The back pointer is set before the item enters the list, so whoever reacts to the list
    // change finds it in place.
    item->cursor = this;
    items.Add(item);
}

// An empty slot, or none, leaves the row empty rather than keeping the former buttons.
void BuildeeCursorViewable::LoadBuildeeItems() {
    items.Clear();
    const auto buildee = slot.value() ? slot.value()->buildee.value() : nullptr;
    if (!buildee) return;
    for (const auto& item : buildee->_GetCursorItems()) AddItem(item);
}

void UpgradeCursorItemViewable::Describe(Type<UpgradeCursorItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("level", &UpgradeCursorItemViewable::level, TextCrewAttribute{});
}

// Levels are stored from 0 and shown from 1, so a stored 0 reads "L. 1".
UpgradeCursorItemViewable::UpgradeCursorItemViewable(IUpgradable& shown)
    : upgradable(shown),
      level([this] { return Format("L. {0}", upgradable.level().level + 1); }, shown.level().level) {}

void OpenCursorItemViewable::Describe(Type<OpenCursorItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("icon", &OpenCursorItemViewable::icon, ImageCrewAttribute{});
}

OpenCursorItemViewable::OpenCursorItemViewable(Buildee& shown) : buildee(shown), icon(shown.config().buildeeIcon) {}

void BuildeeCursorView::Describe(Type<BuildeeCursorView>& type) {
    type.Base<ViewOf>();
    type.Field("world", &BuildeeCursorView::world, Required{});
}

void BuildeeCursorView::OnRender() {
    const SlotViewable* selected = viewable().slot;
    const SlotView* target = selected ? world->GetSlotView(selected->slot) : nullptr;
    // Scale 0 hides the row without deactivating its object. The position is then left alone, as
    // there is no target to take it from.
    transform().SetLocalScale(Vec2(target ? 1 : 0));
    if (target) transform().SetPosition(target->transform().position());
}

}  // namespace VSK
