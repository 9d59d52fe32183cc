#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

/// Turns the pointers on its rectangle, and the mouse wheel, into this frame's pan and zoom.
class DragRect : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerMoveHandler,
                 public Engine::IDragHandler,
                 public Engine::IScrollHandler {
public:
    struct Pointer {
        Engine::PointerEvent eventData;
        Engine::Vec2 delta{0};
        Engine::Vec2 lastPosition{0};
        Engine::Vec2 dragPosition{0};
    };

    static void Describe(Engine::Type<DragRect>& type);

    Engine::Vec2 delta{0};  ///< The pointers' mean movement, in pixels.
    float zoomDelta = 0;    ///< In pixels; positive as fingers spread.
    /// Where the zoom is centred, in screen points: between the fingers, or under the wheel.
    Engine::Vec2 zoomCenter{0};
    /// The same, in screen heights.
    Engine::Vec2 deltaNormalized{0};
    float zoomDeltaNormalized = 0;

    Engine::Event<> onPointerDown;  ///< The first pointer went down.
    Engine::Event<> onPointerUp;    ///< The last pointer left.
    Engine::Event<> onDrag;         ///< Every frame while a pointer is down.
    std::vector<Pointer> pointers;

    bool isDown() const { return !pointers.empty(); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerMove(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnScroll(const Engine::PointerEvent& event) override;
    void OnHostFrame() override;
    void OnHostDisable() override;

private:
    void MeasurePointers();
    void Release();
    void ClearDeltas();

    float wheel_ = 0;
};
