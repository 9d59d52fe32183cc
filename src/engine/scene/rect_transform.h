#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// On a component class: content gives its object a RectTransform.
struct NeedsRect : Mark {};

/// Anchors as content writes them: a name ("fill", "top", "bottom_left", "top_fill", ...) or `[x, y]`.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

template <>
struct ValueTraits<Anchors> {
    static void Read(Anchors& value, const DataNode& node, ReadContext& context);
};

/// A rectangle held by anchors within its parent's. Anchors and pivot are fractions, from (0, 0) at the bottom left.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    /// Around the object's own origin, which is the pivot.
    Rect rect() const {
        Refresh();
        return rect_;
    }
    Vec2 size() const { return rect().Size(); }
    /// The smallest upright rectangle of the world around this one.
    Rect WorldBounds() const;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    /// Of the pivot, from its place between the anchors.
    Vec2 anchoredPosition() const { return position_; }
    /// How much larger than the span of the anchors the rectangle is.
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// Of the lower left corner from the lower left anchor, and of the upper right from the upper right.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { Assign(pivot_, pivot); }
    void SetAnchoredPosition(Vec2 position) { Assign(position_, Vec3(position, position_.z)); }
    void SetSizeDelta(Vec2 delta) { Assign(sizeDelta_, delta); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + size - this->size()); }
    void FillParent();
    /// A further scale about the middle, for the feel of a press; it leaves the values that layouts and animations
    /// write.
    void SetSquash(Vec2 squash) { Assign(squash_, squash); }
    Vec2 squash() const { return squash_; }

private:
    Vec2 Arrange() const override;
    Rect Bounds() const override { return rect_; }

    void SetAnchorsAndPivot(Anchors anchors);
    /// Left, top, right, bottom; applies along the axes on which the anchors lie apart.
    void SetMargin(Vec4 margin);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    mutable Rect rect_;
};

}  // namespace Engine
