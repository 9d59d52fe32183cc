/*
 * Gives a list of lights one shared alpha that follows a sine between two limits.
 */
#include "effects/mushroom_light_pulse.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

using namespace Engine;

void MushroomLightPulse::Describe(Type<MushroomLightPulse>& type) {
    type.Base<Component>();
    type.Field("lights", &MushroomLightPulse::lights);
    type.Field("lightAlphaMin", &MushroomLightPulse::lightAlphaMin);
    type.Field("lightAlphaMax", &MushroomLightPulse::lightAlphaMax);
    type.Field("pulseSpeed", &MushroomLightPulse::pulseSpeed);
}

void MushroomLightPulse::OnHostFrame() {
    if (lights.empty()) return;
    // The phase is summed up frame by frame, so a change of pulseSpeed alters the pace without a
    // jump in brightness.
    pulseTime_ += Time::Delta() * pulseSpeed;
    // Moves the sine from -1..1 to 0..1; with the default limits a sine of 0 gives an alpha of
    // 0.7.
    const float alpha = Lerp(lightAlphaMin, lightAlphaMax, static_cast<float>((std::sin(pulseTime_) + 1) / 2));
    for (SpriteRenderer* light : lights) light->color = light->color.WithAlpha(alpha);
}
