/*
 * Passes one value on to each object that a member holds; with none held, the setters do nothing.
 */
#include "corvane/members/scene_members.h"

namespace Corvane {

void SceneObjectMember::SetActive(bool active) const {
    for (Engine::SceneObject* object : comps) object->SetActive(active);
}

void TransformMember::SetParent(Engine::Transform* parent) const {
    // A null parent is passed on as null. No Engine::Keep is named here, so keeping the world
    // placement rests on the default of SceneObject::SetParent.
    for (Engine::Transform* each : comps) each->object().SetParent(parent ? &parent->object() : nullptr);
}

void TransformMember::SetPosition(Engine::Vec3 position) const {
    // All of them end up at the same point; distances between them are not kept.
    for (Engine::Transform* each : comps) each->SetPosition(position);
}

void TransformMember::SetRotation(float degrees) const {
    for (Engine::Transform* each : comps) each->SetRotation(degrees);
}

void TransformMember::SetLocalPosition(Engine::Vec3 position) const {
    for (Engine::Transform* each : comps) each->SetLocalPosition(position);
}

void TransformMember::SetLocalRotation(float degrees) const {
    for (Engine::Transform* each : comps) each->SetLocalRotation(degrees);
}

void TransformMember::SetLocalScale(Engine::Vec2 scale) const {
    for (Engine::Transform* each : comps) each->SetLocalScale(scale);
}

}  // namespace Corvane
