#pragma once

#include <vector>

#include "engine/scene/stage.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

class Graphic;
class InputField;

/// Delivers what the player did to the interface and to the colliders of the world, at most one tap a frame. Game code
/// asks through `Input`.
class InputSystem final : public System {
public:
    explicit InputSystem(Stage& stage) : stage_(stage) {}

    static InputSystem& Current() { return Stage::Current().GetSystem<InputSystem>(); }

    void Input(std::span<const Platform::InputEvent> events) override;
    /// A pause cancels every press, since its release may never come.
    void Pause(bool paused) override;

    int CountHeld(Platform::PointerKind kind) const;
    Vec2 pointerPosition() const { return pointerPosition_; }
    Vec2 wheel() const { return wheel_; }
    bool KeyDown(Platform::Key key) const;
    bool TakeKey(Platform::Key key) { return std::erase(keys_, key) > 0; }

    /// The field that takes the keys and the text; null when there is none.
    InputField* focus() const;
    void SetFocus(InputField* field);

    /// The topmost interface object that takes taps at a point of the screen; null when there is none.
    SceneObject* InterfaceAt(Vec2 screenPoint);
    /// The object of the topmost collider there.
    SceneObject* WorldObjectAt(Vec2 screenPoint) const;

private:
    /// A pointer that is down, and the objects that take its events.
    struct Press {
        Platform::PointerKind kind{};
        PointerEvent event;
        Handle<SceneObject> pressed;
        Handle<SceneObject> clicked;
        Handle<SceneObject> moved;
        Handle<SceneObject> dragged;
        Handle<SceneObject> worldObject;
        bool dragging = false;
    };

    void Take(const Platform::PointerDown& down);
    void Take(const Platform::PointerMove& move) { Move(move); }
    void Take(const Platform::PointerUp& up);
    void Take(const Platform::Wheel& wheel);
    void Take(const Platform::KeyDown& key);
    void Take(const Platform::TextInput& input);
    void Take(const auto& /*other*/) {}

    void Move(const Platform::Pointer& pointer);
    static void BeginDrag(Press& press);
    void Release(int pointerId, bool cancelled);
    std::vector<Press>::iterator FindPress(int pointerId);

    Stage& stage_;
    std::vector<Press> presses_;
    std::vector<Platform::Key> keys_;
    std::vector<Graphic*> hits_;
    Handle<InputField> focus_;
    Vec2 pointerPosition_{0};
    Vec2 wheel_{0};
    bool clicked_ = false;  ///< Whether a tap has landed in this frame; it takes the only one.
};

}  // namespace Engine
