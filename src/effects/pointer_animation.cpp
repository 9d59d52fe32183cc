/*
 * Offsets a rectangle vertically from the position it had at creation, by a sine of the clock.
 */
#include "effects/pointer_animation.h"

#include "effects/motion.h"

using namespace Engine;

void PointerAnimation::Describe(Type<PointerAnimation>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
    type.Field("amplitude", &PointerAnimation::amplitude);
    type.Field("speed", &PointerAnimation::speed);
    type.Field("useUnscaledTime", &PointerAnimation::useUnscaledTime);
}

void PointerAnimation::OnHostCreate() {
    startPos_ = object().rect()->anchoredPosition();
}

void PointerAnimation::OnHostFrame() {
    // At the defaults the lift first peaks at 10 when the clock reads 0.125 s. Pointers with equal
    // settings move in step, as they read the same clock.
    const float lift = amplitude * Motion::Wave(speed * Motion::Now(useUnscaledTime));
    object().rect()->SetAnchoredPosition(startPos_ + Vec2(0, lift));
}
