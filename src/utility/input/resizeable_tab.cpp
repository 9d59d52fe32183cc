/*
 * Resizes a panel along one axis by dragging, and lets it settle on one of the `grids` sizes. The
 * handlers only choose the target, value_; Approach moves the rectangle towards it, at once during
 * a drag and gradually in the late frame otherwise. A short tap switches between the first two
 * sizes.
 */
#include "utility/input/resizeable_tab.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

void ResizeableTab::Describe(Engine::Type<ResizeableTab>& type) {
    type.Base<Component>();
    type.Field("canvas", &ResizeableTab::canvas, Engine::Required{});
    type.Field("rect", &ResizeableTab::rect, Engine::Required{});
    type.Field("mode", &ResizeableTab::mode);
    type.Field("smooth", &ResizeableTab::smooth);
    type.Field("speed", &ResizeableTab::speed);
    type.Field("minValue", &ResizeableTab::minValue);
    type.Field("maxValue", &ResizeableTab::maxValue);
    type.Property("value", &ResizeableTab::value, &ResizeableTab::SetValue);
    type.Field("grids", &ResizeableTab::grids);
    type.Field("clickTime", &ResizeableTab::clickTime);
    type.Field("clickRadius", &ResizeableTab::clickRadius);
}

void ResizeableTab::OnEditorValidate() {
    // The order makes grids[0] and grids[1] the two smallest sizes, and Snap relies on it for
    // ties.
    if (!std::ranges::is_sorted(grids)) throw std::invalid_argument("grids must ascend");
}

void ResizeableTab::OnPointerDown(const Engine::PointerEvent& event) {
    // Adding the travel here lets OnDrag subtract the current one. With value 300 and travel 100
    // this stores 400; at travel 60 the drag asks for 340, so moving towards lower coordinates
    // enlarges the panel.
    startValue_ = Travel(event.position) + value_;
    startPos_ = event.position;
    onDown_ = Engine::Time::Now();
}

void ResizeableTab::OnDrag(const Engine::PointerEvent& event) {
    isDragging_ = true;
    SetValue(startValue_ - Travel(event.position));
    Approach(1);
}

void ResizeableTab::OnPointerUp(const Engine::PointerEvent& event) {
    isDragging_ = false;
    // Snapping comes first, so the tap below compares a settled size with grids[0]. A cancelled
    // press still snaps but never toggles.
    Snap();
    const bool click = !event.cancelled && Engine::Time::Now() - onDown_ < clickTime &&
                       glm::distance(event.position, startPos_) < clickRadius;
    if (click && grids.size() >= 2) SetValue(value_ == grids[0] ? grids[1] : grids[0]);
}

void ResizeableTab::OnHostLateFrame() {
    // The clamp stops a long frame from overshooting. With smooth 10 and a frame of 0.02 s, a
    // fifth of the remaining way is covered.
    if (!isDragging_) Approach(Engine::Clamp01(smooth * Engine::Time::Delta()));
}

float ResizeableTab::Travel(Engine::Vec2 position) const {
    const Engine::Affine canvasToScreen =
        Engine::CameraView::Main().WorldToScreen() * canvas->transform().localToWorld();
    // The length of the x axis is the number of screen pixels per canvas unit: at 2 and speed 1,
    // 200 pixels are 100 units.
    return position[Axis()] * speed / glm::length(canvasToScreen.x);
}

void ResizeableTab::Snap() {
    if (grids.empty()) return;
    float nearest = grids.front();
    for (const float grid : grids) {
        // With `<=` a tie goes to the later, larger size: 150 between 100 and 200 becomes 200.
        if (std::abs(grid - value_) <= std::abs(nearest - value_)) nearest = grid;
    }
    SetValue(nearest);
}

void ResizeableTab::Approach(float share) {
    Engine::Vec2 size = rect->sizeDelta();
    size[Axis()] = Engine::Lerp(size[Axis()], value_, share);
    rect->SetSizeDelta(size);
}
