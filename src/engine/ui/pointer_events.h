#pragma once

#include "engine/core/math.h"

namespace Engine {

/// What a finger or the mouse did. Places are in screen pixels, with y up.
struct PointerEvent {
    int pointerId = 0;  ///< The same from the press to the release.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};   ///< Since this pointer's previous event.
    Vec2 scroll{0};  ///< Wheel steps; positive y is away from the player.
    /// The press ends without the player letting go: a drag took it over, or the game paused.
    bool cancelled = false;

    /// The point of the world under the pointer, which is where interface objects stand too.
    Vec2 worldPosition() const;
};

// An event goes to the nearest object, at or above the topmost graphic hit, that has a live handler for it; every such
// handler on that object is called. All events of one press go to the objects that were found when it began.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Called on the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Every movement of a pointer that is down, however small.
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEvent& event) = 0;
};

/// A press and a release on the same object with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Called on the object whose IDragHandler takes the drag.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Whether the pointer must travel a little first, so that a shaky tap is still a click.
    virtual bool UsesDragThreshold() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace Engine
