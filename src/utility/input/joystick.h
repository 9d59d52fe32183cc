/*
 * Declares the stick and the little state it keeps between events. Listeners can follow the events
 * or read value() in any frame. One pointer at a time steers it, and the others' moves and
 * releases are ignored.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class RectTransform;
}

/// A stick that appears under the finger and gives a direction.
class Joystick final : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerMoveHandler,
                       public Engine::IDragHandler {
public:
    static void Describe(Engine::Type<Joystick>& type);

    Engine::RectTransform* rectTransform = nullptr;  ///< The touch area; its own rectangle unless given.
    Engine::RectTransform* container = nullptr;      ///< The stick's base, hidden while idle.
    // Moves within the base, at most half the base's size from its anchor.
    Engine::RectTransform* handle = nullptr;
    // Raised once the base is shown and value() is already set.
    Engine::Event<> onDown;
    // Carries the last direction before value() returns to zero.
    Engine::Event<Engine::Vec2> onUp;
    Engine::Event<Engine::Vec2> onMove;

    /// At most 1 long.
    Engine::Vec2 value() const { return value_; }
    bool isDown() const { return isDown_; }

    void OnEditorReset() override;
    void OnHostCreate() override;
    void OnHostFrame() override;
    void OnHostDisable() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerMove(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    // The isDown_ test is needed because currentPointer_ keeps its old id after a release.
    bool Holds(const Engine::PointerEvent& event) const { return isDown_ && event.pointerId == currentPointer_; }
    void Follow(const Engine::PointerEvent& event);
    void Release();

    Engine::Vec2 value_{0};
    bool isDown_ = false;
    // Overwritten by each press, so the latest finger down owns the stick.
    int currentPointer_ = 0;
};
