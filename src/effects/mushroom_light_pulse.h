#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

/// Makes lights glow and dim together.
class MushroomLightPulse final : public Engine::Component {
public:
    static void Describe(Engine::Type<MushroomLightPulse>& type);

    std::vector<Engine::SpriteRenderer*> lights;
    float lightAlphaMin = 0.4f;
    float lightAlphaMax = 1;
    float pulseSpeed = 1;  ///< In radians a second.

    void OnHostFrame() override;

private:
    double pulseTime_ = 0;
};
