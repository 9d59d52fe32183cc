/*
 * Draws the garden by pairing scene views with viewables: the world view renders its areas, each
 * area its slots, and each slot its building. Pairs are made by position, so the view lists must
 * keep the order of the world's areas and slots. Taps travel the other way, from a collider's
 * button to the slot view around it, then to the viewable and the listeners below.
 */
#include "game/world/world_view.h"

#include "game/buildee/buildee_viewable.h"
#include "game/scene/world_space_button.h"

namespace VSK {

namespace {

/// Rendered at once, so that nothing is drawn for a frame as its template left it.
void ShowInOrder(const auto& views, const auto& viewables) {
    // Stops at the shorter list: with 4 views and 3 viewables, the fourth view is not rendered.
    for (std::size_t i = 0; i < std::min(views.size(), viewables.size()); ++i) views[i]->Render(viewables[i]);
}

}  // namespace

void SlotView::Describe(Type<SlotView>& type) {
    type.Base<ViewOf>();
    type.Field("buildee", &SlotView::buildee);
    type.Method("Select", &SlotView::Select, MemberAttribute{});
}

void SlotView::OnRender() {
    buildee.CrewRender(viewable().buildee.value());
}

void SlotView::Select() {
    // A view that ShowInOrder never reached has no viewable to select.
    if (!isOpen()) return;
    viewable().Select();
    for (const OnSlotClick* listener : object().GetComponentsInChildren<OnSlotClick>()) listener->onClick.Raise();
}

void AreaView::Describe(Type<AreaView>& type) {
    type.Base<ViewOf>();
    type.Field("_fetch", &AreaView::_fetch);
    type.Field("slots", &AreaView::slots);
}

void AreaView::OnEditorValidate() {
    // The flag works as a button in the editor: exchange clears it while reading it, so one tick
    // fetches once.
    if (std::exchange(_fetch, false)) Fetch();
}

void AreaView::OnRender() {
    ShowInOrder(slots, viewable().slots.value());
}

void WorldView::Describe(Type<WorldView>& type) {
    type.Base<ViewOf>();
    type.Field("_fetch", &WorldView::_fetch);
    type.Field("firstMap", &WorldView::firstMap, Required{});
    type.Field("secondMap", &WorldView::secondMap, Required{});
    type.Field("areas", &WorldView::areas);
}

void WorldView::OnEditorValidate() {
    if (!std::exchange(_fetch, false)) return;
    areas = object().GetComponentsInChildren<AreaView>(Inactive::Include);
    for (AreaView* area : areas) area->Fetch();
}

void WorldView::OnRender() {
    ShowInOrder(areas, viewable().areas);
    // Counted after the areas are rendered, since a view must be open before its viewable is read.
    // None unlocked shows neither map, one the first, two or more the second.
    const auto unlocked =
        std::ranges::count_if(areas, [](const AreaView* view) { return view->isOpen() && view->viewable().unlocked; });
    firstMap->SetActive(unlocked == 1);
    secondMap->SetActive(unlocked > 1);
}

SlotView* WorldView::GetSlotView(const Slot& slot) const {
    for (const AreaView* area : areas) {
        for (SlotView* view : area->slots) {
            // Matched by address, so it must be the world's own Slot and not a copy.
            if (view->isOpen() && &view->viewable().slot == &slot) return view;
        }
    }
    return nullptr;
}

AreaView* WorldView::GetAreaView(const Area& area) const {
    const auto found =
        std::ranges::find_if(areas, [&](AreaView* view) { return view->isOpen() && &view->viewable().area == &area; });
    return found == areas.end() ? nullptr : *found;
}

void SlotCollider::Describe(Type<SlotCollider>& type) {
    type.Base<Component>();
    type.Field("select", &SlotCollider::select);
}

void SlotCollider::OnHostFirstFrame() {
    click_ = select->onClick.Subscribe([this] {
        // Looked up at each tap; outside a slot the tap does nothing.
        if (auto* slot = object().GetComponentInParent<SlotView>()) slot->Select();
    });
}

void SlotCollider::OnEditorValidate() {
    if (!select) select = object().GetComponent<WorldSpaceButton>();
    Require(select, "select");
}

void OnSlotClick::Describe(Type<OnSlotClick>& type) {
    type.Base<Component>();
    type.Field("onClick", &OnSlotClick::onClick);
}

}  // namespace VSK
