/*
 * Runs the stick from press to release. A press moves the base under the finger and shows it,
 * later moves of that same pointer update the direction, and Release hides the base again. Release
 * is reached by the pointer going up, by a frame in which no pointer is down, or by the component
 * being disabled.
 */
#include "utility/input/joystick.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"

using Engine::PointerEvent;
using Engine::Vec2;

void Joystick::Describe(Engine::Type<Joystick>& type) {
    type.Base<Component>();
    type.Mark(Engine::NeedsRect{});
    type.Field("rectTransform", &Joystick::rectTransform, Engine::Required{});
    type.Field("container", &Joystick::container, Engine::Required{});
    type.Field("handle", &Joystick::handle, Engine::Required{});
}

void Joystick::OnEditorReset() {
    rectTransform = object().rect();
}

void Joystick::OnHostCreate() {
    container->object().SetActive(false);
}

void Joystick::OnHostFrame() {
    if (isDown_ && !Engine::Input::AnyPointerDown()) Release();
}

void Joystick::OnHostDisable() {
    if (isDown_) Release();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    currentPointer_ = event.pointerId;
    container->object().SetActive(true);
    // The base is placed before Follow, which measures the finger relative to it.
    container->SetLocalPosition({rectTransform->ToLocal(event.worldPosition()), 0});
    Follow(event);
    isDown_ = true;
    onDown.Raise();
}

void Joystick::OnPointerMove(const PointerEvent& event) {
    if (!Holds(event)) return;
    Follow(event);
    onMove.Raise(value_);
}

void Joystick::OnDrag(const PointerEvent& event) {
    OnPointerMove(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (Holds(event)) Release();
}

void Joystick::Follow(const PointerEvent& event) {
    // Half the base's size counts as 1. On a base 200 wide, a finger 50 to the right gives 0.5 and
    // puts the handle at 50; at 150 the value is cut to 1 and the handle stops at 100.
    value_ = container->ToLocal(event.worldPosition()) / container->size() * 2.0f;
    if (glm::length(value_) > 1) value_ = glm::normalize(value_);
    handle->SetAnchoredPosition(container->size() * value_ * 0.5f);
}

void Joystick::Release() {
    container->object().SetActive(false);
    isDown_ = false;
    // Listeners get the last direction, so it is reset only afterwards.
    onUp.Raise(value_);
    value_ = Vec2(0);
}
