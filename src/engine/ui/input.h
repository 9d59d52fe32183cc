#pragma once

#include "engine/core/math.h"
#include "platform/input.h"

namespace Engine {

using Key = Platform::Key;
using PointerKind = Platform::PointerKind;

/// The state of fingers, mouse and keys in this frame.
namespace Input {

/// A finger, or the first or second mouse button.
bool AnyPointerDown();
int TouchCount();
bool IsHeld(PointerKind kind);
/// Of the pointer that did something last, in screen pixels.
Vec2 PointerPosition();
/// The wheel steps of this frame.
Vec2 Wheel();

/// Whether the key went down in this frame and nobody has taken that press.
bool KeyDown(Key key);
/// The same, and takes the press, so that only one taker acts on it.
bool TakeKey(Key key);
/// Whether a text field has the focus; it then takes all keys.
bool IsTyping();

}  // namespace Input
}  // namespace Engine
