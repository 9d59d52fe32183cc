#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

class RectTransform;

/// Moves `content` behind `viewport` by drag and wheel; it glides on after a flick and springs back from its ends.
/// Content that is smaller than the viewport rests where its pivot says.
class ScrollView final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IPointerDownHandler,
                         public IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    RectTransform* viewport = nullptr;  ///< Its own rectangle unless given.
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    /// With the normalised position.
    DesignerEvent<Vec2> onValueChanged;

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    /// Lays the content out first, so that rows added in this frame count.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPositionWithoutNotify(Vec2 position);
    /// Jumps so that a part of the content is as near the middle of the viewport as the ends allow.
    void ScrollTo(const RectTransform& part);

    /// Neither held, gliding nor springing back.
    bool atRest() const;
    void StopMovement() { velocity_ = Vec2(0); }

    void OnEditorReset() override;
    void OnHostEnable() override;
    void OnHostDisable() override;
    void OnHostLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    /// 1 along the axes that scroll, 0 along the others.
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// In the viewport's space, as all distances here are.
    Rect BoundsOf(const RectTransform& part) const;
    /// How far beyond its ends the content would be after this move.
    Vec2 Overshoot(Vec2 move = Vec2(0)) const;
    void Move(Vec2 distance);
    void Glide(float seconds);

    std::optional<int> pointer_;
    Vec2 grabPoint_{0};
    Vec2 grabPosition_{0};
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
};

}  // namespace Engine
