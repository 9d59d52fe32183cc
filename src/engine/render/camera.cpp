/*
 * Keeps a list of the enabled cameras and converts points between screen, viewport and world.
 * Cameras enter the list when enabled and leave it when disabled, and its last entry is the main
 * one. Each conversion takes a fresh CameraView, so it follows the current transform and
 * Screen::Size().
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

CameraView CameraView::Main() {
    const Camera* camera = Camera::Main();
    return camera ? camera->view() : CameraView{};
}

Affine CameraView::ScreenToWorld() const {
    // Moves the screen's centre to the origin, then scales, rotates and places it. On a 1080 by
    // 1920 screen with size 9.6 a pixel is 9.6 / 960 = 0.01 units, so (540, 960) lands on the
    // camera's position.
    const Vec2 half = Vec2(Screen::Size()) * 0.5f;
    return Affine::From(position, glm::radians(rotation), Vec2(orthographicSize / half.y)) * Affine{.origin = -half};
}

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>();
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
    return LiveCameras().empty() ? nullptr : LiveCameras().back();
}

CameraView Camera::view() const {
    return {transform().position(), transform().rotation(), orthographicSize, backgroundColor};
}

Rect Camera::WorldBounds() const {
    // For a rotated camera this is larger than the view itself, as it encloses the turned corners.
    return view().ScreenToWorld().Bounds({Vec2(0), Screen::Size()});
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return view().ScreenToWorld().Apply(point);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return view().WorldToScreen().Apply(point);
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return ScreenToWorld(point * Vec2(Screen::Size()));
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return WorldToScreen(point) / Vec2(Screen::Size());
}

void Camera::OnHostEnable() {
    LiveCameras().push_back(this);
}

void Camera::OnHostDisable() {
    // If this was the main camera, the one enabled before it takes over.
    std::erase(LiveCameras(), this);
}

void Camera::OnEditorValidate() {
    // At 0 the whole screen would shrink to one point, and WorldToScreen would have no inverse.
    if (orthographicSize <= 0) throw std::invalid_argument("orthographicSize must be above 0");
}

}  // namespace Engine
