/*
 * Describes graphics, canvas groups and masks, and gives every graphic its rectangle and its hit
 * test.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

// The point is brought into local space, so a turned graphic is hit by its real shape and not by
// its bounds. An infinite or NaN determinant counts as a miss too.
bool Graphic::Contains(Vec2 worldPoint) const {
    // Scaled to nothing, it would take every point for its own origin.
    return std::isnormal(transform().localToWorld().Determinant()) && area().Contains(transform().ToLocal(worldPoint));
}

Rect Graphic::area() const {
    // Without a rectangle the area is a default one.
    return object().rect() ? object().rect()->rect() : Rect{};
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>();
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void RectMask::Describe(Type<RectMask>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
}

}  // namespace Engine
