/*
 * Answers where a tappable shape lies in the world and whether it holds a point. The base class
 * does the transforming and asks Covers and HalfSize only about an unrotated shape around its own
 * centre.
 */
#include "engine/render/collider.h"

#include "engine/scene/transform.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>();
    type.Field("offset", &Collider::offset);
}

Vec2 Collider::WorldCenter() const {
    return transform().ToWorld(offset);
}

Rect Collider::WorldBounds() const {
    return transform().localToWorld().Bounds({offset - HalfSize(), offset + HalfSize()});
}

bool Collider::Contains(Vec2 worldPoint) const {
    // Scaled to nothing, it would take every point for its own origin.
    return std::isnormal(transform().localToWorld().Determinant()) && Covers(transform().ToLocal(worldPoint) - offset);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CircleCollider::radius);
}

}  // namespace Engine
