/*
 * Spins the blades towards a target speed that is redrawn when the current wind runs out, with
 * noise on top and an optional sway of the body. Each change of wind goes through Blow, which sets
 * the target and the end time together, and the frame hook eases the current speed towards that
 * target. A forced wind, pause or gust thus lasts until its end time and leaves the state and the
 * sound as they were.
 */
#include "effects/wind_mill_animation.h"

#include <array>
#include <numeric>

#include "effects/motion.h"
#include "engine/audio/audio_source.h"
#include "platform/log.h"

using namespace Engine;

namespace {
// One turn a minute is 360 degrees in 60 seconds, hence 6 degrees a second.
constexpr float kDegreesPerSecondPerRpm = 6;
constexpr float kNoiseSeedRange = 10;
constexpr double kNoiseSpeed = 0.6;
constexpr float kShortestPause = 0.1f;
constexpr float kWindFactorSeconds = 0.8f;
constexpr Vec2 kDebugGustSeconds{0.6f, 1.2f};
/// Where in their ranges the speeds lie that a wind factor of 1 and of 2 stand for.
constexpr float kTypicalWind = 0.6f;
}  // namespace

void WindMillAnimation::Describe(Type<WindMillAnimation>& type) {
    type.Base<Component>();
    type.Field("audioSource", &WindMillAnimation::audioSource);
    type.Field("AudioIdle", &WindMillAnimation::AudioIdle);
    type.Field("AudioBreeze", &WindMillAnimation::AudioBreeze);
    type.Field("AudioGust", &WindMillAnimation::AudioGust);
    type.Field("blades", &WindMillAnimation::blades);
    type.Field("body", &WindMillAnimation::body);
    type.Field("useUnscaledTime", &WindMillAnimation::useUnscaledTime);
    type.Field("direction", &WindMillAnimation::direction);
    type.Field("minIdleRPM", &WindMillAnimation::minIdleRPM);
    type.Field("maxIdleRPM", &WindMillAnimation::maxIdleRPM);
    type.Field("breezeRPM", &WindMillAnimation::breezeRPM);
    type.Field("gustRPM", &WindMillAnimation::gustRPM);
    type.Field("stateWeights", &WindMillAnimation::stateWeights);
    type.Field("idleDuration", &WindMillAnimation::idleDuration);
    type.Field("breezeDuration", &WindMillAnimation::breezeDuration);
    type.Field("gustDuration", &WindMillAnimation::gustDuration);
    type.Field("rpmChangeRate", &WindMillAnimation::rpmChangeRate);
    type.Field("perlinJitter", &WindMillAnimation::perlinJitter);
    type.Field("swayBody", &WindMillAnimation::swayBody);
    type.Field("swayAngle", &WindMillAnimation::swayAngle);
    type.Field("swaySpeed", &WindMillAnimation::swaySpeed);
    type.Method("SetWindFactor", &WindMillAnimation::SetWindFactor);
    type.Method("PauseMomentarily", &WindMillAnimation::PauseMomentarily);
    type.Method("DebugGust", &WindMillAnimation::DebugGust);
}

void WindMillAnimation::OnHostCreate() {
    if (!blades) {
        Platform::Log::Warning("{}: WindmillWind needs a Blades transform assigned. Disabling.", object().name);
        return SetEnabled(false);
    }
    timeSeed_ = Chance().Value() * kNoiseSeedRange;
    currentRPM_ = Chance().Range(minIdleRPM, maxIdleRPM);
    Blow(currentRPM_, Motion::Draw(idleDuration));
}

void WindMillAnimation::OnHostFrame() {
    if (!blades) return;
    const double now = Motion::Now(useUnscaledTime);
    const float delta = Motion::Delta(useUnscaledTime);
    if (now >= stateEndTime_) Enter(DrawState());
    currentRPM_ = MoveTowards(currentRPM_, targetRPM_, rpmChangeRate * delta);

    const float noise = PerlinNoise(timeSeed_, static_cast<float>(now * kNoiseSpeed));
    // Noise becomes a factor around 1: with a jitter of 0.1, noise of 0 gives 0.9 and noise of 1
    // gives 1.1. The eased speed itself stays free of it.
    const float rpm = currentRPM_ * (1 + perlinJitter * (2 * noise - 1));
    blades->Rotate(-kDegreesPerSecondPerRpm * direction * rpm * delta);

    // The upper gust speed is the divisor below, so it has to be above zero. At 30 of 60 RPM the
    // body sways by half its angle.
    if (!swayBody || !body || gustRPM.y <= 0) return;
    body->SetLocalRotation(swayAngle * Motion::Wave(swaySpeed * now) * Clamp01(currentRPM_ / gustRPM.y));
}

WindState WindMillAnimation::DrawState() const {
    const Vec3 weights = glm::max(stateWeights, 0.0f);
    // With weights 6, 3 and 1 the draw is scaled to 10: below 6 is calm, below 9 a breeze, the
    // rest a gust. Negative weights count as 0, and if all are 0 the answer is Idle.
    const float drawn = Chance().Value() * (weights.x + weights.y + weights.z);
    // A draw of exactly 1 must not fall to a state that has no weight.
    if (drawn < weights.x || weights.y + weights.z == 0) return WindState::Idle;
    return drawn < weights.x + weights.y || weights.z == 0 ? WindState::Breeze : WindState::Gust;
}

void WindMillAnimation::Enter(WindState state) {
    struct Wind {
        Vec2 rpm;
        Vec2 seconds;
        const AudioClip* sound;
    };
    // The rows stand in the order of WindState, whose value is the index, so a new state needs its
    // row at the same place.
    const std::array<Wind, 3> winds = {{{{minIdleRPM, maxIdleRPM}, idleDuration, AudioIdle},
                                        {breezeRPM, breezeDuration, AudioBreeze},
                                        {gustRPM, gustDuration, AudioGust}}};
    const Wind& wind = winds[static_cast<std::size_t>(state)];
    state_ = state;
    // Drawn in a statement of its own, since the evaluation order of arguments is unspecified and
    // the two draws could otherwise swap.
    const float rpm = Motion::Draw(wind.rpm);
    Blow(rpm, Motion::Draw(wind.seconds));

    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = wind.sound;
    audioSource->loop = true;
    audioSource->Play();
}

void WindMillAnimation::Blow(float rpm, float seconds) {
    targetRPM_ = rpm;
    stateEndTime_ = Motion::Now(useUnscaledTime) + seconds;
}

void WindMillAnimation::SetWindFactor(float factor) {
    const float calm = std::midpoint(minIdleRPM, maxIdleRPM);
    const float breeze = Lerp(breezeRPM.x, breezeRPM.y, kTypicalWind);
    const float gust = Lerp(gustRPM.x, gustRPM.y, kTypicalWind);
    // With the defaults, calm is 4 RPM and a breeze 19, so a factor of 0.5 aims at 11.5. Factors
    // below 0 count as 0 and those above 2 as 2.
    Blow(factor <= 1 ? Lerp(calm, breeze, Clamp01(factor)) : Lerp(breeze, gust, Clamp01(factor - 1)),
         kWindFactorSeconds);
}

void WindMillAnimation::PauseMomentarily(float seconds) {
    // Only the target drops to zero: at the default rate of change, blades at 20 RPM need about
    // 0.44 seconds to stand still, so a shorter pause merely slows them.
    Blow(0, std::max(kShortestPause, seconds));
}

void WindMillAnimation::DebugGust() {
    const float rpm = Motion::Draw(gustRPM);
    Blow(rpm, Motion::Draw(kDebugGustSeconds));
}
