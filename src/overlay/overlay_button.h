#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "game/namespaces.h"

namespace VSK::DebugOverlay {

/// Lets its object be dragged about the screen, which its parent fills.
class DebugOverlayButton final : public Component, public IBeginDragHandler, public IDragHandler {
public:
    static void Describe(Type<DebugOverlayButton>& type);

    float margin = 20;  ///< Pixels that its middle keeps from the edges.
    Vec2 offset{0};     ///< From the pointer, in pixels.

    void OnBeginDrag(const PointerEvent& event) override { offset = ScreenPosition() - event.pressPosition; }
    void OnDrag(const PointerEvent& event) override { SetScreenPosition(event.position + offset); }
    void OnHostLateFrame() override;

private:
    // These go by the parent's rectangle, since the canvas follows the camera only later in the frame.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position) const;
    Rect ScreenArea() const;
};

}  // namespace VSK::DebugOverlay
