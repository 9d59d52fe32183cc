/*
 * Swings a pivot by a damped sine while a visual and its shadow stretch in time with it.
 * TriggerSwing starts a Swing task, which passes a wave value to Show each frame. Show applies it
 * to the rest values recorded at creation, not to the current ones, so nothing drifts and a wave
 * of 0 restores the rest pose.
 */
#include "effects/statue_gnome_swing.h"

#include "effects/motion.h"

using namespace Engine;

void StatueGnomeSwing::Describe(Type<StatueGnomeSwing>& type) {
    type.Base<Component>();
    type.Field("pivot", &StatueGnomeSwing::pivot);
    type.Field("visual", &StatueGnomeSwing::visual);
    type.Field("shadow", &StatueGnomeSwing::shadow);
    type.Field("maxAngle", &StatueGnomeSwing::maxAngle);
    type.Field("duration", &StatueGnomeSwing::duration);
    type.Field("freq", &StatueGnomeSwing::freq);
    type.Field("decay", &StatueGnomeSwing::decay);
    type.Field("squash", &StatueGnomeSwing::squash);
    type.Field("shadowSquash", &StatueGnomeSwing::shadowSquash);
    type.Method("TriggerSwing", static_cast<void (StatueGnomeSwing::*)()>(&StatueGnomeSwing::TriggerSwing));
    type.Method("TriggerSwing", static_cast<void (StatueGnomeSwing::*)(float)>(&StatueGnomeSwing::TriggerSwing));
}

void StatueGnomeSwing::OnHostCreate() {
    if (pivot) pivotRot0_ = pivot->localRotation();
    if (visual) visualScale0_ = visual->localScale();
    if (shadow) shadowScale0_ = shadow->localScale();
}

void StatueGnomeSwing::OnHostDisable() {
    CancelTasks();
    Show(0, 0);
}

void StatueGnomeSwing::TriggerSwing(float intensity) {
    // A second running swing would write to the same transforms.
    CancelTasks();
    StartTask(Swing(std::max(Motion::kLeastStrength, intensity)));
}

Task<> StatueGnomeSwing::Swing(float strength) {
    const float side = Motion::DrawSide();
    for (float t = 0; t < duration; t += Time::Delta()) {
        Show(strength * Motion::DampedWave(t / duration, freq, decay), side);
        co_await NextFrame();
    }
    // The wave has not died away fully at the end, with about 0.04 left at the defaults, so the
    // rest pose is set outright.
    Show(0, 0);
}

void StatueGnomeSwing::Show(float wave, float side) {
    // The side turns only the angle; the stretch follows the sign of the wave alone.
    if (pivot) pivot->SetLocalRotation(pivotRot0_ + wave * side * maxAngle);
    if (visual) visual->SetLocalScale(visualScale0_ * Motion::Stretch(wave * squash));
    if (shadow) shadow->SetLocalScale(shadowScale0_ * Motion::StretchShadow(wave * shadowSquash));
}
