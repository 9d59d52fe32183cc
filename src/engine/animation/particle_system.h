#pragma once

#include <vector>

#include "engine/animation/animated.h"
#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Throws out short-lived copies of a sprite, which live in the space of its object. Each `Vec2` is a range from which
/// every particle draws its own value.
class ParticleSystem final : public Renderer, private IAnimated {
public:
    struct Burst {
        static void Describe(Type<Burst>& type);

        float at = 0;
        int count = 1;
    };

    static constexpr int kMostParticles = 500;

    static void Describe(Type<ParticleSystem>& type);

    const Sprite* sprite = nullptr;
    float duration = 1;  ///< Of the emission; the last particles outlive it.
    bool loop = false;
    bool playOnAwake = true;  ///< Plays whenever it is enabled.
    float rate = 0;           ///< Particles a second.
    std::vector<Burst> bursts;
    Vec2 lifetime{1};
    Vec2 speed{0};
    float direction = 90;  ///< In degrees from the right, counter-clockwise.
    float spread = 0;      ///< The width of the fan around `direction`.
    float radius = 0;      ///< Of the disc in which particles are born.
    float gravity = 0;
    float drag = 0;  ///< How fast the air takes speed away, per second.
    Vec2 size{1};    ///< A factor on the sprite's own.
    Curve sizeOverLife = Curve::Constant(1);
    std::vector<Color> colors;  ///< Each particle takes one; white when empty.
    Gradient colorOverLife;
    Vec2 angle{0};
    Vec2 spin{0};  ///< In degrees a second.

    /// Starts the emission afresh, here and in the systems below; particles in the air fly on.
    void Play();
    /// Ends the emission, here and below.
    void Stop();

    int particleCount() const { return static_cast<int>(particles_.size()); }
    float longestLifetime() const { return std::max(lifetime.x, lifetime.y); }

    void Draw(DrawList& list) const override;
    void OnHostEnable() override;
    void OnHostDisable() override;
    void OnEditorValidate() override;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
        float lifetime = 0;
        float size = 1;
        float angle = 0;
        float spin = 0;
        Color color;
    };

    void Restart();
    void Animate(float seconds) override;
    void Move(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    Particle Born() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    std::size_t nextBurst_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that `rate` has not yet paid out.
};

}  // namespace Engine
