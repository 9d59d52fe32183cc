/*
 * Sets an object's depth from its height relative to an anchor, and its scale from the camera's
 * zoom.
 */
#include "game/scene/world_locator.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "utility/camera/the_camera.h"

namespace VSK {

void WorldAnchor::Describe(Type<WorldAnchor>& type) {
    type.Base<Component>();
    type.Field("offset", &WorldAnchor::offset);
    type.Field("slope", &WorldAnchor::slope);
}

void WorldLocator::Describe(Type<WorldLocator>& type) {
    type.Base<Component>();
    type.Field("customAnchor", &WorldLocator::customAnchor);
}

const WorldAnchor* WorldLocator::anchor() {
    if (customAnchor) return customAnchor;
    // A found anchor is kept, so moving the object under another parent does not by itself change
    // it. While none is found, the search runs again on each call.
    if (!foundAnchor_) foundAnchor_ = object().GetComponentInParent<WorldAnchor>();
    return foundAnchor_.get();
}

void WorldLocator::OnHostFrame() {
    constexpr float kCloseEnough = 1e-4f;
    const WorldAnchor* ground = anchor();
    if (!ground) return;
    const Vec3 origin = ground->transform().position();
    const Vec3 place = transform().position();
    // With the anchor at y 2 and z 10, slope 1 and offset 0.5, an object at y 5 gets depth 10 + 3
    // + 0.5 = 13.5.
    const float depth = origin.z + (place.y - origin.y) * ground->slope + ground->offset;
    if (std::abs(depth - place.z) > kCloseEnough) transform().SetPosition({place.x, place.y, depth});
}

void CameraSizeFitter::Describe(Type<CameraSizeFitter>& type) {
    type.Base<Component>();
    type.Field("scale", &CameraSizeFitter::scale);
    type.Field("least", &CameraSizeFitter::least);
}

void CameraSizeFitter::OnHostLateFrame() {
    // With scale 0.1 and least 0.4, an orthographic size of 6 gives 0.6, while 3 gives 0.4 rather
    // than 0.3.
    if (const Camera* camera = TheCamera::current())
        transform().SetLocalScale(Vec2(std::max(least, camera->orthographicSize * scale)));
}

}  // namespace VSK
