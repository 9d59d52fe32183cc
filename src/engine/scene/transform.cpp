/*
 * Derives world placement from local values on demand. A write marks its own transform and raises
 * a counter shared by all transforms; a read that finds the counter moved checks its ancestors and
 * recomputes only where something changed. Descendants are thus never visited on a write.
 */
#include "engine/scene/transform.h"

namespace Engine {

void Transform::Describe(Type<Transform>& type) {
    type.Base<Component>();
    type.Field("position", &Transform::position_);
    type.Field("rotation", &Transform::rotation_);
    type.Field("scale", &Transform::scale_);
}

void Transform::Recompute() const {
    checkedAt_ = writes_;
    // Asking for the version brings all ancestors up to date first, which is why the parent's
    // `world_` and `depth_` can be read directly below.
    const std::uint32_t parentVersion = parent_ ? parent_->version() : 0;
    // When only an unrelated transform was written, this returns with the version unchanged, so
    // the children find nothing to do either.
    if (!changed_ && parentVersion == parentVersion_) return;
    changed_ = false;
    parentVersion_ = parentVersion;
    ++version_;

    origin_ = Arrange();
    const Vec2 place = origin_ + Vec2(position_);
    const Affine local = rotation_ == 0 ? Affine{{scale_.x, 0}, {0, scale_.y}, place}
                                        : Affine::From(place, glm::radians(rotation_), scale_);
    world_ = parent_ ? parent_->world_ * local : local;
    // Scales about the rectangle's centre. With the centre at x = 10 and a squash of 0.5 the
    // offset is 5, so 10 stays at 10 and 20 lands on 15.
    if (squash_ != Vec2(1)) world_ = world_ * Affine::From(Bounds().Center() * (Vec2(1) - squash_), 0, squash_);
    depth_ = position_.z + (parent_ ? parent_->depth_ : 0);
}

Vec3 Transform::localPosition() const {
    Refresh();
    return position_ + Vec3(origin_, 0);
}

void Transform::SetLocalPosition(Vec3 position) {
    // `origin_` may be stale until refreshed. With an origin of 30, setting 50 stores 20.
    Refresh();
    Assign(position_, position - Vec3(origin_, 0));
}

void Transform::Rotate(float degrees) {
    // Wrapped, or something that spins for hours would run out of precision.
    constexpr float kFullTurn = 360;
    const float turned = rotation_ + degrees;
    // The sign is kept: 350 + 20 becomes 10, and -350 - 20 becomes -10.
    SetLocalRotation(std::abs(turned) < kFullTurn ? turned : std::fmod(turned, kFullTurn));
}

Vec3 Transform::position() const {
    Refresh();
    return {world_.origin, depth_};
}

float Transform::rotation() const {
    return rotation_ + (parent_ ? parent_->rotation() : 0);
}

Vec2 Transform::scale() const {
    // Multiplied axis by axis, without regard to rotation or squash.
    return parent_ ? scale_ * parent_->scale() : scale_;
}

void Transform::SetPosition(Vec3 position) {
    if (!parent_) return SetLocalPosition(position);
    // Left alone when only the depth differs, so that setting it every frame cannot make the object creep.
    const bool inPlace = Vec2(position) == localToWorld().origin;
    const Vec2 local = inPlace ? Vec2(localPosition()) : parent_->ToLocal(position);
    // Depths add up along the ancestors: under a parent at depth 3, a wanted 5 is stored as 2.
    SetLocalPosition({local, position.z - parent_->depth()});
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->rotation() : 0));
}

void Transform::SetScale(Vec2 scale) {
    const Vec2 inherited = parent_ ? parent_->scale() : Vec2(1);
    // Under a parent scaled by 2, a wanted 3 becomes a local 1.5. If the inherited scale is zero
    // on either axis there is nothing to divide by, and the local scale stays as it was.
    if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
}

Vec2 Transform::ToWorld(Vec2 localPoint) const {
    return localToWorld().Apply(localPoint);
}

Vec2 Transform::ToLocal(Vec2 worldPoint) const {
    return localToWorld().Inverse().Apply(worldPoint);
}

}  // namespace Engine
