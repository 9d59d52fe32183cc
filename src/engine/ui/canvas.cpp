/*
 * Keeps each enabled canvas in the render system's list of live canvases and fits root camera
 * canvases to the view. A canvas with another one above it counts as nested: it takes its order
 * from there unless it overrides it, and Place leaves its rectangle alone.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace Engine {

namespace {
constexpr int kInterfaceOrder = 100;
}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
    type.Field("mode", &Canvas::mode);
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("sortingOrder", &Canvas::sortingOrder_);
}

Vec2 Canvas::RootSize() {
    // Screen::Aspect() is width over height. At 0.75 the candidate is (1440, 1440) and the result
    // (1440, 1920); at 0.5 it is (960, 2160), which gives (1080, 2160).
    return glm::max(kReferenceSize, Vec2(kReferenceSize.y * Screen::Aspect(), kReferenceSize.x / Screen::Aspect()));
}

int Canvas::sortingOrder() const {
    // The flag alone changes nothing: without a given order the search goes on up the parents.
    if (overrideSorting && sortingOrder_) return *sortingOrder_;
    if (const Canvas* parent = ParentCanvas()) return parent->sortingOrder();
    return sortingOrder_.value_or(mode == Mode::Camera ? kInterfaceOrder : 0);
}

Canvas* Canvas::ParentCanvas() const {
    return object().parent() ? object().parent()->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Place() {
    RectTransform* rect = object().rect();
    if (mode != Mode::Camera || !rect || ParentCanvas()) return;

    const CameraView view = camera ? camera->view() : CameraView::Main();
    const Vec2 size = RootSize();
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetPivot(Vec2(0.5f));
    rect->SetSizeDelta(size);
    // The orthographic size is half the height of the view, so at size 5 and height 1920 one
    // canvas unit is 10 / 1920 world units.
    rect->SetScale(Vec2(2 * view.orthographicSize / size.y));
    rect->SetRotation(view.rotation);
    rect->SetPosition(view.position + Vec3(0, 0, planeDistance));
}

void Canvas::OnHostEnable() {
    RenderSystem::Current().liveCanvases_.push_back(this);
    Place();
}

void Canvas::OnHostDisable() {
    std::erase(RenderSystem::Current().liveCanvases_, this);
}

}  // namespace Engine
