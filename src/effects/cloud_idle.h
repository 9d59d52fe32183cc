#pragma once

#include "engine/scene/component.h"

/// Lets a cloud drift, swell and tilt around where it stands, out of step with every other.
class CloudIdle final : public Engine::Component {
public:
    static void Describe(Engine::Type<CloudIdle>& type);

    // Speeds are in hertz.
    Engine::Vec2 moveAmplitudeRange{3, 7};
    Engine::Vec2 moveSpeedRange{0.3f, 0.7f};
    Engine::Vec2 scaleAmplitudeRange{0.01f, 0.03f};
    Engine::Vec2 scaleSpeedRange{0.4f, 0.8f};
    Engine::Vec2 rotationAmplitudeRange{1, 3};
    Engine::Vec2 rotationSpeedRange{0.2f, 0.4f};

    void OnHostCreate() override;
    void OnHostFrame() override;

private:
    struct Sway {
        float At(double time) const;

        float amplitude = 0;
        float speed = 0;
    };

    Sway move_;
    Sway scale_;
    Sway rotation_;
    Engine::Vec3 startPos_{0};
    Engine::Vec2 startScale_{1};
    float startRot_ = 0;
    float timeOffset_ = 0;
};
