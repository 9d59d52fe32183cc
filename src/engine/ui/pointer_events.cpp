/*
 * Turns a pointer's screen pixels into a world point through the main camera.
 */
#include "engine/ui/pointer_events.h"

#include "engine/render/camera.h"

namespace Engine {

Vec2 PointerEvent::worldPosition() const {
    return CameraView::Main().ScreenToWorld().Apply(position);
}

}  // namespace Engine
