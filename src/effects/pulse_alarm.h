#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}

/// Draws the eye to an image by sending out bursts of growing, fading copies of it.
class PulseAlarm final : public Engine::Component {
public:
    static void Describe(Engine::Type<PulseAlarm>& type);

    Engine::Image* sourceImage = nullptr;  ///< The alarm's own image unless set.
    Engine::Vec2 scaleFromTo{0.8f, 1.8f};
    float duration = 0.8f;  ///< Of one pulse.
    Engine::Curve easing = Engine::Curve::EaseInOut(0, 0, 1, 1);
    int echoes = 2;  ///< The pulses of a burst after its first.
    float echoSpacing = 0.25f;
    Engine::Color pulseColor{1, 0.5f, 0, 1};
    bool tintFromImageColor = true;
    bool playOnEnable = true;
    bool loop = true;
    bool useUnscaledTime = true;
    bool usePooling = true;
    int initialPoolSize = 3;
    bool pulsesIgnoreRaycast = true;

    void StartPulsing() { Start(true); }
    /// Takes the pulses on screen away too.
    void StopPulsing();
    /// One burst, in place of whatever was running.
    void PingOnce() { Start(false); }

    void OnHostCreate() override;
    void OnHostEnable() override;
    void OnHostDisable() override { StopPulsing(); }
    void OnHostDestroy() override { StopPulsing(); }

private:
    struct Pulse {
        Engine::Handle<Engine::Image> image;
        float age = 0;
        Engine::Color color;
    };

    void Start(bool mayRepeat);
    Engine::Task<> Run(bool mayRepeat);
    Engine::Image& MakePulse();
    Engine::Image& TakePulse();
    void SendPulse(float age);
    void ShowPulses();
    void ReleaseSpentPulses();
    void Release(const Pulse& pulse);

    std::vector<Engine::Handle<Engine::Image>> pool_;
    std::vector<Pulse> inUse_;
};
