/*
 * Keeps a draggable button within the screen, converting between its place in the parent's
 * rectangle and screen pixels.
 */
#include "overlay/overlay_button.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace VSK::DebugOverlay {

void DebugOverlayButton::Describe(Type<DebugOverlayButton>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
    type.Field("margin", &DebugOverlayButton::margin);
}

void DebugOverlayButton::OnHostLateFrame() {
    // ScreenPosition divides by this size, so an area without width has to be skipped.
    if (ScreenArea().Size().x <= 0) return;
    const Vec2 position = ScreenPosition();
    // With a margin of 20 on a screen 1000 wide, 1010 becomes 980 and 5 becomes 20.
    const Vec2 inside = glm::max(Vec2(margin), glm::min(position, Vec2(Screen::Size()) - margin));
    if (inside != position) SetScreenPosition(inside);
}

Rect DebugOverlayButton::ScreenArea() const {
    return object().parent()->rect()->rect();
}

Vec2 DebugOverlayButton::ScreenPosition() const {
    const Rect area = ScreenArea();
    // In an area from -50 to 50 on a screen 1000 wide, local x 25 gives 75 / 100 * 1000 = 750.
    return (Vec2(transform().localPosition()) - area.min) / area.Size() * Vec2(Screen::Size());
}

void DebugOverlayButton::SetScreenPosition(Vec2 position) const {
    const Rect area = ScreenArea();
    // The reverse of ScreenPosition: 750 gives -50 + 0.75 * 100 = 25.
    transform().SetLocalPosition(Vec3(area.min + position / Vec2(Screen::Size()) * area.Size(), 0));
}

}  // namespace VSK::DebugOverlay
