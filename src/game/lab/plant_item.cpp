/*
 * Shows a plant card that moves apart from its place in the list, and turns a tap or a drop into a
 * selection. On opening, the view hands its anchor to the item stage; each frame then draws the
 * anchor towards the view's own position, by a timed flight or a steady glide. The drag handler
 * shares its isDragging flag with the view, which leaves the card alone while it is set.
 */
#include "game/lab/plant_item.h"

#include "corvane/langer/langer_text.h"
#include "corvane/list/item_stage.h"
#include "corvane/members/graphic_members.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"
#include "game/plant/plant.h"

namespace VSK::Pages::LabPage {

void PlantItemViewable::Describe(Type<PlantItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &PlantItemViewable::name, LangerTextCrewAttribute{});
    type.Field("icon", &PlantItemViewable::icon, ImageCrewAttribute{});
    type.Method("Select", &PlantItemViewable::Select, CrewMethodAttribute{});
}

PlantItemViewable::PlantItemViewable(const PlantConfig& shown, std::function<void(PlantItemViewable&)> action)
    : name(shown.title), icon(shown.icon), plant(shown), onClick(std::move(action)) {}

void PlantItemView::Describe(Type<PlantItemView>& type) {
    type.Base<ViewOf>();
    type.Field("anchor", &PlantItemView::anchor, Required{});
    type.Field("dragAndDropItems", &PlantItemView::dragAndDropItems);
    type.Field("curve", &PlantItemView::curve);
    type.Field("lerpSpeed", &PlantItemView::lerpSpeed);
}

void PlantItemView::OnViewOpen() {
    // Forgets any earlier flight, so FlyFrom has to be called after the view has opened.
    startTime_.reset();
    anchor->object().SetParent(&ItemStage::Of(object()).object());
    anchor->SetLocalScale(Vec2(1));
}

void PlantItemView::OnViewClose() {
    // Closing can come after either object is destroyed, and then there is nothing to put back.
    if (object().destroyed() || anchor->destroyed()) return;
    anchor->object().SetParent(&object());
    anchor->SetLocalPosition(Vec3(0));
}

void PlantItemView::FlyFrom(Vec3 position) {
    startTime_ = Time::Now();
    startPosition_ = position;
    anchor->SetPosition(position);
}

void PlantItemView::OnHostFrame() {
    if (!isOpen() || (dragAndDropItems && dragAndDropItems->isDragging)) return;
    // Read anew on each frame, so a card in flight still lands correctly when the list scrolls or
    // its layout changes.
    const Vec3 place = transform().position();
    if (startTime_ && Time::Now() - *startTime_ <= curve.Duration()) {
        const float progress = curve.Evaluate(static_cast<float>(Time::Now() - *startTime_));
        anchor->SetPosition(glm::mix(startPosition_, place, Clamp01(progress)));
    } else {
        // At a speed of 20, a frame of 0.02 seconds covers 0.4 of the remaining way; from 0.05
        // seconds on, the card arrives at once.
        anchor->SetPosition(glm::mix(anchor->position(), place, Clamp01(lerpSpeed * Time::Delta())));
    }
}

void DragAndDropItems::Describe(Type<DragAndDropItems>& type) {
    type.Base<Component>();
    type.Field("point", &DragAndDropItems::point, Required{});
    type.Field("view", &DragAndDropItems::view, Required{});
    type.Field("scrollRect", &DragAndDropItems::scrollRect, Required{});
}

void DragAndDropItems::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    object().SetAsLastSibling();
    scrollRect->OnBeginDrag(event);
}

void DragAndDropItems::OnDrag(const PointerEvent& event) {
    transform().SetPosition(Vec3(event.worldPosition(), transform().position().z));
    scrollRect->OnDrag(event);
}

void DragAndDropItems::OnEndDrag(const PointerEvent& event) {
    // OnHostDisable may have cleared the flag during the drag, and then the release selects
    // nothing.
    const bool dropped = std::exchange(isDragging, false) && !event.cancelled;
    if (dropped && view->isOpen() && event.worldPosition().y > point->position().y) view->viewable().Select();
    // Passed on even for a cancelled drag, to match the begin event that the scroll view was
    // given.
    scrollRect->OnEndDrag(event);
}

}  // namespace VSK::Pages::LabPage
