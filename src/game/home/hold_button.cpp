/*
 * Raises clicks for as long as a press lasts, with a sound for its start, its middle and its end.
 * A press sets the clock and starts the sound task, each frame clicks when the next click is due,
 * and Release ends both. isDown_ governs the clicks, while sounding_ remembers that an end sound
 * is still owed.
 */
#include "game/home/hold_button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/input_system.h"

namespace VSK {

void HoldButton::Describe(Type<HoldButton>& type) {
    type.Base<Selectable>();
    type.Field("clickTimeOverTime", &HoldButton::clickTimeOverTime);
    type.Field("onClick", &HoldButton::onClick);
    type.Field("audioStart", &HoldButton::audioStart);
    type.Field("audioLoop", &HoldButton::audioLoop);
    type.Field("audioEnd", &HoldButton::audioEnd);
    type.Field("audioSource", &HoldButton::audioSource, Required{});
}

void HoldButton::Register(std::function<void()> action) {
    // Its own event, with the one action whoever binds it gives, which holds its target by Handle.
    onClick.RemoveAllListeners();
    onClick.AddListener(std::move(action));
}

void HoldButton::OnPointerDown(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    Selectable::OnPointerDown(event);
    // Due at once: the first frame later than the press clicks without waiting for the curve.
    downTime_ = nextClick_ = Time::Now();
    isDown_ = sounding_ = true;
    hasClicked_ = false;
    sound_.Cancel();
    sound_ = StartTask(PlayWhileHeld());
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    // A tap too short for any frame to click gets its one click here.
    if (isDown_ && !hasClicked_ && !event.cancelled) Click();
    Release();
}

void HoldButton::OnHostFrame() {
    if (!isDown_) return;
    if (!AcceptsInput() || !IsUncovered()) return Release();
    if (Time::Now() > nextClick_) Click();
}

/// Asked at its middle, since it sinks under the finger and an edge may leave the spot that was pressed.
bool HoldButton::IsUncovered() const {
    const Vec2 middle = CameraView::Main().WorldToScreen().Bounds(object().rect()->WorldBounds()).Center();
    const SceneObject* hit = InputSystem::Current().InterfaceAt(middle);
    return hit && hit->IsSelfOrDescendantOf(object());
}

void HoldButton::OnHostDisable() {
    Selectable::OnHostDisable();
    Release();
}

void HoldButton::Click() {
    hasClicked_ = true;
    // Pressed at 10 and clicking at 12, the curve is read at 2; a value of 0.1 there puts the next
    // click at 12.1.
    nextClick_ = Time::Now() + clickTimeOverTime.Evaluate(static_cast<float>(Time::Now() - downTime_));
    onClick.Raise();
}

void HoldButton::Release() {
    isDown_ = false;
    sound_.Cancel();
    // Release may run more than once for a press, yet the end clip plays once. Cancel leaves this
    // flag set, so the clip still plays when the finger lifts.
    if (std::exchange(sounding_, false)) Play(audioEnd, false);
}

void HoldButton::Play(const AudioClip* clip, bool loop) const {
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->loop = loop;
    if (clip) audioSource->Play();
}

Task<> HoldButton::PlayWhileHeld() {
    Play(audioStart, false);
    co_await Seconds(audioStart ? audioStart->length : 0);
    // Cancel does not stop this task, so a hold cancelled during the start clip must be caught
    // here.
    if (isDown_) Play(audioLoop, true);
}

}  // namespace VSK
