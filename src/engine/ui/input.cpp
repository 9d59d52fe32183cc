/*
 * Passes each question on to the current InputSystem and keeps no state of its own, so there must
 * be a current system when these are called.
 */
#include "engine/ui/input.h"

#include "engine/ui/input_system.h"

namespace Engine::Input {

bool AnyPointerDown() {
    // Presses of any other pointer kind are left out.
    return IsHeld(PointerKind::Touch) || IsHeld(PointerKind::LeftMouse) || IsHeld(PointerKind::RightMouse);
}

int TouchCount() {
    return InputSystem::Current().CountHeld(PointerKind::Touch);
}

bool IsHeld(PointerKind kind) {
    return InputSystem::Current().CountHeld(kind) > 0;
}

Vec2 PointerPosition() {
    return InputSystem::Current().pointerPosition();
}

Vec2 Wheel() {
    return InputSystem::Current().wheel();
}

bool KeyDown(Key key) {
    return InputSystem::Current().KeyDown(key);
}

bool TakeKey(Key key) {
    return InputSystem::Current().TakeKey(key);
}

bool IsTyping() {
    // Focus alone decides this, whether or not a key came in this frame.
    return InputSystem::Current().focus() != nullptr;
}

}  // namespace Engine::Input
