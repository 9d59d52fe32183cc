/*
 * Scrolls by changing the content's anchored position. Drag, wheel and jumps work out a wanted
 * move, ask `Overshoot` how far it would pass an end, and hand the corrected move to `Move`, which
 * drops the axes that do not scroll. While a pointer holds the content, the late frame measures
 * its speed, and after the release that speed feeds `Glide`. The same late frame compares the
 * position with the last one and raises `onValueChanged`, so several moves within a frame give one
 * call.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

namespace {

// Rates are per second, of an exponential decay.
constexpr float kGlideRate = 2.5f;
// Beyond an end a glide brakes twelve times as hard as within, 30 against 2.5, so a strong flick
// does not run far past it.
constexpr float kOvershootBrakeRate = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityTrackingRate = 25;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.05f;
constexpr float kWheelStep = 140;

// The share that remains after this time. Two half steps multiply to one whole step, which keeps
// motion independent of the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull beyond its end: ever less, and never the whole viewport.
Vec2 Stretch(Vec2 pull, Vec2 viewportSize) {
    constexpr float kGive = 0.55f;
    // A pull of 100 in a viewport of 200 gives 55 / (55 / 200 + 1), about 43. The sign follows the
    // pull, and the lower bound of 1 keeps an empty viewport from dividing by zero.
    return pull * kGive / (glm::abs(pull) * kGive / glm::max(viewportSize, 1.0f) + 1.0f);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
    type.Field("viewport", &ScrollView::viewport, Required{});
    type.Field("content", &ScrollView::content, Required{});
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("elastic", &ScrollView::elastic);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::OnEditorReset() {
    viewport = object().rect();
}

void ScrollView::OnHostEnable() {
    if (auto* graphic = object().GetComponent<Graphic>()) graphic->raycastTarget = true;
}

void ScrollView::OnHostDisable() {
    // A pointer still held here would make `OnBeginDrag` turn away the next one.
    pointer_.reset();
    StopMovement();
}

Rect ScrollView::BoundsOf(const RectTransform& part) const {
    // From local placements, which stay exact while a dialog around the list grows from nothing.
    Rect bounds = part.rect();
    // Carries the rectangle up through each parent in turn. The part must lie beneath the viewport
    // for the result to be in the viewport's space.
    for (const Transform* each = &part; each && each != viewport; each = each->parent()) {
        bounds = Affine::From(each->localPosition(), 0, each->localScale()).Bounds(bounds);
    }
    return bounds;
}

// With a view from 0 to 100 and content from 0 to 300, a move of 20 gives 20 and a move of -220
// gives -20. Smaller content is widened by the spare room, split by its pivot, so exactly one
// place has no overshoot: content of 40 with pivot 1 must begin at 60.
Vec2 ScrollView::Overshoot(Vec2 move) const {
    const Rect view = viewport->rect();
    const Rect bounds = BoundsOf(*content);
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), 0.0f);
    const Vec2 low = bounds.min + move - spare * content->pivot();
    const Vec2 high = low + bounds.Size() + spare;
    return (glm::max(low - view.min, 0.0f) + glm::min(high - view.max, 0.0f)) * Axes();
}

void ScrollView::Move(Vec2 distance) {
    content->SetAnchoredPosition(content->anchoredPosition() + distance * Axes());
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect bounds = BoundsOf(*content);
    const Vec2 hidden = bounds.Size() - viewport->size();
    const Vec2 share = (viewport->rect().min - bounds.min) / glm::max(hidden, kRestDistance);
    // An axis with nothing hidden has no position to speak of, so the pivot stands in for it.
    return glm::mix(content->pivot(), share, glm::greaterThan(hidden, Vec2(kRestDistance)));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ForceRebuild(*content);
    const Rect bounds = BoundsOf(*content);
    // The reverse of `normalizedPosition`: 0.25 with 200 hidden puts the content's low edge 50
    // before the viewport's. Taking off the overshoot then keeps positions outside 0 to 1 at the
    // ends.
    const Vec2 move = viewport->rect().min - position * (bounds.Size() - viewport->size()) - bounds.min;
    Move(move - Overshoot(move));
    StopMovement();
}

void ScrollView::SetNormalizedPositionWithoutNotify(Vec2 position) {
    SetNormalizedPosition(position);
    // The late frame looks for a difference from `lastPosition_`, so storing the new place now
    // keeps the event quiet.
    lastPosition_ = content->anchoredPosition();
}

void ScrollView::ScrollTo(const RectTransform& part) {
    ForceRebuild(*content);
    const Vec2 move = viewport->rect().Center() - BoundsOf(part).Center();
    Move(move - Overshoot(move));
    StopMovement();
}

bool ScrollView::atRest() const {
    return !pointer_ && velocity_ == Vec2(0) && glm::length(Overshoot()) < kRestDistance;
}

void ScrollView::OnHostLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // The speed below is divided by this time.
    if (seconds <= 0) return;
    if (pointer_) {
        const Vec2 speed = (content->anchoredPosition() - lastPosition_) / seconds;
        // Smooths the speed: at 60 frames a second about a third of each new reading goes in.
        // Holding still before letting go therefore lets the flick die away.
        velocity_ = Lerp(speed, velocity_, Decay(kVelocityTrackingRate, seconds));
    } else if (!atRest()) {
        Glide(seconds);
    }
    const Vec2 position = content->anchoredPosition();
    if (std::exchange(lastPosition_, position) != position) onValueChanged.Raise(normalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const float rate = glm::length(Overshoot()) < kRestDistance ? kGlideRate : kOvershootBrakeRate;
    // The exact distance covered while the speed decays over this frame. A speed of 1000 within
    // the ends carries the content 400 at most.
    Move(velocity_ * (1 - Decay(rate, seconds)) / rate);
    velocity_ *= Decay(rate, seconds);
    if (glm::length(velocity_) < kRestSpeed) StopMovement();

    const Vec2 overshoot = Overshoot();
    const Vec2 left = elastic ? overshoot * Decay(kSpringRate, seconds) : Vec2(0);
    // Leaves only the shrunken overshoot, or lands exactly on the end once that is too small to
    // see or `elastic` is off.
    Move(glm::length(left) < kRestDistance ? -overshoot : left - overshoot);
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first pointer keeps the content; a second finger is ignored until it ends.
    if (pointer_) return;
    pointer_ = event.pointerId;
    grabPoint_ = viewport->ToLocal(event.worldPosition());
    grabPosition_ = content->anchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    // Measured from where the drag began, not from the previous event, so the stretch does not
    // pile up and a finger that returns brings the content back with it.
    const Vec2 move =
        grabPosition_ + viewport->ToLocal(event.worldPosition()) - grabPoint_ - content->anchoredPosition();
    const Vec2 pull = Overshoot(move);
    Move(move - pull + (elastic ? Stretch(pull, viewport->size()) : Vec2(0)));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    pointer_.reset();
    // The speed tracked during the drag is otherwise left for the glide. Content beyond an end
    // still springs back with no speed, as `atRest` looks at the overshoot too.
    if (!inertia || event.cancelled) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A plain wheel also moves a list that only runs sideways.
    const Vec2 move = (vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0)) * kWheelStep;
    // The wheel stops at the ends without any stretch, even when `elastic` is set.
    Move(move - Overshoot(move));
    StopMovement();
}

}  // namespace Engine
