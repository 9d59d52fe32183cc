/*
 * Simulates and draws a particle effect with steady emission and timed bursts. In an animation
 * turn the living particles are moved and the expired ones erased before new ones are born, so a
 * newborn is first moved in the next turn. Restart only rewinds the emission; particles of an
 * earlier run live on until their lifetime ends or the component is disabled. Play and Stop also
 * act on systems of other active objects that the visit reaches.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/stage.h"

namespace Engine {

namespace {

/// A longer frame counts as this long, so that a stall does not end in a clump of particles.
constexpr float kLongestStep = 0.1f;

float DrawFrom(Vec2 range) {
    return Chance().Range(range.x, range.y);
}

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
    type.Field("at", &Burst::at);
    type.Field("count", &Burst::count);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &ParticleSystem::sprite, Required{});
    type.Field("duration", &ParticleSystem::duration);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("playOnAwake", &ParticleSystem::playOnAwake);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("size", &ParticleSystem::size);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("spin", &ParticleSystem::spin);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEditorValidate() {
    if (duration <= 0) throw std::invalid_argument("'duration' must be above 0");
    if (std::min(lifetime.x, lifetime.y) <= 0) throw std::invalid_argument("'lifetime' must be above 0");
    if (rate < 0) throw std::invalid_argument("'rate' must not be negative");
    // RunEmission walks the bursts with a single index and so needs them in order of time; the
    // check below relies on the last one being the latest.
    std::ranges::stable_sort(bursts, {}, &Burst::at);
    if (!bursts.empty() && bursts.back().at > duration) throw std::invalid_argument("a burst lies after 'duration'");
}

void ParticleSystem::OnHostEnable() {
    JoinAnimationTurn(*this);
    if (playOnAwake) Restart();
}

void ParticleSystem::OnHostDisable() {
    LeaveAnimationTurn();
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Play() {
    object().Visit(Inactive::Skip, [](SceneObject& each) {
        if (auto* system = each.GetComponent<ParticleSystem>()) system->Restart();
    });
}

void ParticleSystem::Stop() {
    object().Visit(Inactive::Skip, [](SceneObject& each) {
        if (auto* system = each.GetComponent<ParticleSystem>()) system->emitting_ = false;
    });
}

void ParticleSystem::Restart() {
    emitting_ = true;
    time_ = 0;
    nextBurst_ = 0;
    owed_ = 0;
}

void ParticleSystem::Animate(float seconds) {
    Move(seconds);
    // Only emission is capped: after a stall of 2 seconds the particles age by all of it, while
    // the emission clock moves on by 0.1.
    if (emitting_) RunEmission(std::min(seconds, kLongestStep));
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two steps of 0.05 seconds slow a
    // particle as much as one of 0.1.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    // Fractions carry over: at a rate of 10 and frames of 0.04 seconds the debt runs 0.4, 0.8,
    // 1.2, so the third frame emits one particle and keeps 0.2. Without a loop, time past the
    // duration adds nothing.
    owed_ += rate * (loop ? seconds : std::min(seconds, duration - time_));
    Emit(SaturatingCast<int>(owed_));
    // The whole part goes even if the limit on particles kept some from being born, so no backlog
    // builds up.
    owed_ -= std::trunc(owed_);

    time_ += seconds;
    // Runs before the clock wraps, so that a burst at the very end still goes off. With a duration
    // of 1, a clock at 1.02 then wraps to 0.02, and a burst at 0 follows in the next turn.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].at <= time_; ++nextBurst_) Emit(bursts[nextBurst_].count);
    if (time_ < duration) return;
    emitting_ = loop;
    time_ = std::fmod(time_, duration);
    nextBurst_ = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < kMostParticles; ++i) particles_.push_back(Born());
}

ParticleSystem::Particle ParticleSystem::Born() const {
    // One draw a statement, so that a seed gives the same particles with every compiler.
    Particle particle;
    particle.position = Heading(2 * kPi * Chance().Value());
    // The square root spreads births evenly over the disc: half of them fall within 0.71 of the
    // radius, which holds half of the area.
    particle.position *= radius * std::sqrt(Chance().Value());
    // A direction of 90 with a spread of 40 gives headings from 70 to 110 degrees.
    particle.velocity = Heading(glm::radians(direction + spread * (Chance().Value() - 0.5f)));
    particle.velocity *= DrawFrom(speed);
    particle.lifetime = DrawFrom(lifetime);
    particle.size = DrawFrom(size);
    particle.angle = DrawFrom(angle);
    particle.spin = DrawFrom(spin);
    if (!colors.empty()) particle.color = colors[Chance().Range(0, static_cast<int>(colors.size()))];
    return particle;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!sprite) return;
    for (const Particle& particle : particles_) {
        // Runs from 0 at birth to just under 1, since Move erases a particle once its age reaches
        // its lifetime.
        const float life = particle.age / particle.lifetime;
        const Vec2 scale(particle.size * sizeOverLife.Evaluate(life));
        const Affine placement = Affine::From(particle.position, glm::radians(particle.angle), scale);
        list.AddSprite(*sprite, transform().localToWorld() * placement,
                       color * particle.color * colorOverLife.Evaluate(life));
    }
}

}  // namespace Engine
