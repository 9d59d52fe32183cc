/*
 * Gives the canvas the active camera at its first frame, on each activation event, and by a check
 * in each frame. That check also serves when no TheCamera existed at the first frame, since
 * nothing is subscribed then.
 */
#include "utility/camera/the_camera_canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "utility/camera/the_camera.h"

void TheCameraCanvas::Describe(Engine::Type<TheCameraCanvas>& type) {
    type.Base<Component>();
    type.Field("canvas", &TheCameraCanvas::canvas, Engine::Required{});
}

void TheCameraCanvas::OnEditorReset() {
    canvas = object().GetComponent<Engine::Canvas>();
}

void TheCameraCanvas::OnHostFirstFrame() {
    if (!TheCamera::instance) return;
    if (Engine::Camera* camera = TheCamera::current()) canvas->camera = camera;
    activation_ =
        TheCamera::instance->onActivate.Subscribe([this](UhCamera& camera) { canvas->camera = camera.cam(); });
}

void TheCameraCanvas::OnHostFrame() {
    // Passes on null too when no camera is active, and writes only on a change.
    if (Engine::Camera* camera = TheCamera::current(); canvas->camera != camera) canvas->camera = camera;
}
