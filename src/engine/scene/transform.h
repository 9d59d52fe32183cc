#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where an object stands: y is up, z is depth (larger is further back, and is not scaled), and rotations are degrees
/// counter-clockwise. A write costs the same however many descendants there are; world values catch up when read.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Transform* parent() const { return parent_; }

    Vec3 localPosition() const;
    float localRotation() const { return rotation_; }
    Vec2 localScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(float degrees) { Assign(rotation_, degrees); }
    void SetLocalScale(Vec2 scale) { Assign(scale_, scale); }
    void Rotate(float degrees);

    /// In the world.
    Vec3 position() const;
    float rotation() const;
    Vec2 scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(float degrees);
    void SetScale(Vec2 scale);

    const Affine& localToWorld() const {
        Refresh();
        return world_;
    }
    float depth() const {
        Refresh();
        return depth_;
    }
    Vec2 ToWorld(Vec2 localPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const;

    /// Differs from an earlier answer whenever the world placement or the rectangle may have changed.
    std::uint32_t version() const {
        Refresh();
        return version_;
    }

    void OnFieldsChanged() override { Invalidate(); }

protected:
    /// The point of the parent's space that `position_` is measured from. Asked whenever this or the parent changed.
    virtual Vec2 Arrange() const { return Vec2(0); }
    /// The object's rectangle around its own origin; empty for a plain transform.
    virtual Rect Bounds() const { return {}; }
    Rect ParentBounds() const { return parent_ ? parent_->Bounds() : Rect{}; }

    void Refresh() const {
        if (checkedAt_ != writes_) Recompute();
    }
    void Invalidate() {
        changed_ = true;
        ++writes_;
    }
    template <class V>
    void Assign(V& field, const V& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    Vec3 position_{0};
    Vec2 squash_{1};

private:
    friend class SceneObject;

    void Recompute() const;

    /// Counts the writes to all transforms; while it stands still, nothing needs checking.
    static inline std::uint64_t writes_ = 1;

    Transform* parent_ = nullptr;
    float rotation_ = 0;
    Vec2 scale_{1};

    mutable bool changed_ = true;
    mutable std::uint32_t version_ = 0;
    mutable std::uint32_t parentVersion_ = 0;
    mutable std::uint64_t checkedAt_ = 0;
    mutable Affine world_;
    mutable float depth_ = 0;
    mutable Vec2 origin_{0};
};

}  // namespace Engine
