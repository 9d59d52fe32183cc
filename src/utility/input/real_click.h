/*
 * Declares a click detector that needs just the down and up events of one pointer.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/pointer_events.h"

/// Raises `onClick` only for a short, still tap.
class RealClick final : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Type<RealClick>& type);

    Engine::DesignerEvent<> onClick;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    // These three describe the latest press and are overwritten by the next, so only one tap is
    // tracked.
    int downPointerId_ = 0;
    double downTime_ = 0;
    Engine::Vec2 downPosition_{0};
};
