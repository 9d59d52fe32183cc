#pragma once

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color;
    /// Whether it catches the pointer anywhere in its rectangle, even when it is transparent.
    bool raycastTarget = false;

    bool Contains(Vec2 worldPoint) const;

    /// `opacity` comes from the canvas groups above it.
    virtual void Draw(DrawList& list, float opacity) const = 0;

protected:
    /// Around the object's origin.
    Rect area() const;
};

/// Fades the graphics on and below its object, and switches their input off.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    /// Off, the widgets below still catch the pointer but do nothing.
    bool interactable = true;
    /// Off, the pointer passes through.
    bool blocksRaycasts = true;
};

/// Clips the graphics on and below its object, and hits on them, to the upright bounds of its rectangle.
class RectMask final : public Component {
public:
    static void Describe(Type<RectMask>& type);
};

}  // namespace Engine
