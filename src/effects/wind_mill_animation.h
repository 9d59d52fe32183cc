#pragma once

#include "engine/scene/transform.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

enum class WindState { Idle, Breeze, Gust };

/// Turns the blades of a mill in a wind that changes at random, each state of it with its own speed and sound.
class WindMillAnimation final : public Engine::Component {
public:
    static void Describe(Engine::Type<WindMillAnimation>& type);

    Engine::AudioSource* audioSource = nullptr;
    const Engine::AudioClip* AudioIdle = nullptr;
    const Engine::AudioClip* AudioBreeze = nullptr;
    const Engine::AudioClip* AudioGust = nullptr;
    Engine::Transform* blades = nullptr;
    Engine::Transform* body = nullptr;
    bool useUnscaledTime = false;
    float direction = 1;  ///< 1 is clockwise.
    float minIdleRPM = 2;
    float maxIdleRPM = 6;
    Engine::Vec2 breezeRPM{10, 25};
    Engine::Vec2 gustRPM{30, 60};
    Engine::Vec3 stateWeights{6, 3, 1};  ///< The relative chances of calm, breeze and gust.
    Engine::Vec2 idleDuration{2, 5};
    Engine::Vec2 breezeDuration{1.5f, 3.5f};
    Engine::Vec2 gustDuration{0.7f, 1.6f};
    float rpmChangeRate = 45;  ///< Per second.
    float perlinJitter = 0.1f;
    bool swayBody = false;
    float swayAngle = 1.25f;
    float swaySpeed = 0.6f;  ///< In hertz.

    /// Overrides the speed for a moment: 0 is calm, 1 a breeze and 2 a gust.
    void SetWindFactor(float factor);
    /// Lets the blades run down until that time has passed.
    void PauseMomentarily(float seconds);
    void DebugGust();

    WindState state() const { return state_; }
    float currentRPM() const { return currentRPM_; }

    void OnHostCreate() override;
    void OnHostFrame() override;

private:
    WindState DrawState() const;
    void Enter(WindState state);
    void Blow(float rpm, float seconds);

    float currentRPM_ = 0;
    float targetRPM_ = 0;
    double stateEndTime_ = 0;
    float timeSeed_ = 0;
    WindState state_ = WindState::Idle;
};
