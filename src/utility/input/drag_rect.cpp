/*
 * Pointer events only record positions and wheel steps; OnHostFrame turns them into one pan and
 * one zoom per frame, then raises onDrag. The deltas are therefore valid for a single frame and
 * are cleared at the start of the next. A gesture ends through Release, whether the last pointer
 * goes up, the engine reports none down, or the component is disabled.
 */
#include "utility/input/drag_rect.h"

#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/input.h"

using Engine::PointerEvent;
using Engine::Vec2;

namespace {
constexpr float kScreenHeightsPerWheelStep = 0.1f;
}

void DragRect::Describe(Engine::Type<DragRect>& type) {
    type.Base<Component>();
    type.Mark(Engine::NeedsRect{});
}

void DragRect::OnPointerDown(const PointerEvent& event) {
    // Both positions start equal, so a new pointer adds no movement of its own.
    pointers.push_back({.eventData = event, .lastPosition = event.position, .dragPosition = event.position});
    if (pointers.size() == 1) onPointerDown.Raise();
}

void DragRect::OnPointerUp(const PointerEvent& event) {
    const auto isIt = [&](const Pointer& pointer) { return pointer.eventData.pointerId == event.pointerId; };
    // The count matters: an up event for a pointer that Release has already dropped must not raise
    // onPointerUp again.
    if (std::erase_if(pointers, isIt) > 0 && pointers.empty()) Release();
}

void DragRect::OnPointerMove(const PointerEvent& event) {
    for (Pointer& pointer : pointers) {
        if (pointer.eventData.pointerId != event.pointerId) continue;
        // Several moves within a frame simply overwrite each other; lastPosition stays, so the
        // frame still measures the whole way.
        pointer.eventData = event;
        pointer.dragPosition = event.position;
    }
}

void DragRect::OnDrag(const PointerEvent& event) {
    OnPointerMove(event);
}

// Taken as an event, so that the wheel over a list in a dialog does not zoom the garden behind it.
void DragRect::OnScroll(const PointerEvent& event) {
    wheel_ += event.scroll.y;
    zoomCenter = event.position;
}

void DragRect::OnHostFrame() {
    ClearDeltas();
    if (isDown()) {
        MeasurePointers();
        // Ends the gesture even if no up event reached this component.
        if (!Engine::Input::AnyPointerDown()) Release();
    }
    const auto screenHeight = static_cast<float>(Engine::Screen::Size().y);
    // On a screen 1000 pixels high, one wheel step adds 100 pixels, or 0.1 normalized.
    zoomDelta += std::exchange(wheel_, 0) * screenHeight * kScreenHeightsPerWheelStep;
    deltaNormalized = delta / screenHeight;
    zoomDeltaNormalized = zoomDelta / screenHeight;
    if (isDown()) onDrag.Raise();
}

void DragRect::OnHostDisable() {
    if (isDown()) Release();
    ClearDeltas();
    wheel_ = 0;
}

void DragRect::MeasurePointers() {
    const auto count = static_cast<float>(pointers.size());
    Vec2 formerCenter{0};
    for (Pointer& pointer : pointers) {
        formerCenter += pointer.lastPosition / count;
        // The exchange stores the new position while giving back the old one, so this must run
        // once per frame.
        pointer.delta = pointer.dragPosition - std::exchange(pointer.lastPosition, pointer.dragPosition);
        delta += pointer.delta / count;
    }
    if (pointers.size() < 2) return;
    zoomCenter = formerCenter;
    for (const Pointer& pointer : pointers) {
        // Measured from the former centre: fingers at x 100 and 200 moving to 90 and 210 give 10 +
        // 10 = 20. If both move 10 to the right, the parts are -10 and 10 and cancel out.
        zoomDelta += glm::distance(pointer.dragPosition, formerCenter) -
                     glm::distance(pointer.dragPosition - pointer.delta, formerCenter);
    }
}

void DragRect::Release() {
    // Cleared before the event, so listeners find isDown() false, yet the deltas are still
    // readable until they return.
    pointers.clear();
    onPointerUp.Raise();
    ClearDeltas();
}

void DragRect::ClearDeltas() {
    delta = deltaNormalized = Vec2(0);
    zoomDelta = zoomDeltaNormalized = 0;
}
