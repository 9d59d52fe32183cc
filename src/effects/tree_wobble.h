#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

enum class FruitState { Ready, Dropping, Gone };

/// Makes a tree wobble like jelly when triggered, and drop one fruit, which fades on the ground and grows back.
class TreeWobble final : public Engine::Component {
public:
    static void Describe(Engine::Type<TreeWobble>& type);

    Engine::Transform* treeVisual = nullptr;  ///< The crown.
    Engine::Transform* log = nullptr;         ///< The trunk.
    Engine::Transform* shade = nullptr;
    std::vector<Engine::SceneObject*> fruits;  ///< Read by UpdateFruits.
    float duration = 0.6f;
    float angle = 6;
    float squash = 0.08f;
    float shadeSquash = 0.12f;
    float freq = 2.5f;  ///< Oscillations per wobble.
    float decay = 3.5f;
    float fruitAngle = 10;
    float fruitFreqMul = 0.9f;
    float fruitDecay = 4.5f;
    float fruitPhaseJitter = 0.6f;  ///< In radians.
    float fruitAmpJitter = 0.2f;
    float dropDelay = 0.25f;
    float landTime = 0.35f;
    float arcHeight = 0.15f;
    float groundYOffset = -2;  ///< Of the landing place from the shadow.
    Engine::Vec2 groundYJitter{-0.15f, 0.15f};
    float waitOnGround = 0.6f;
    float fadeDuration = 0.4f;
    float respawnDelay = 1.5f;
    Engine::Vec2 shadeXJitter{-0.05f, 0.05f};
    const Engine::ParticleSystem* leafBurstTemplate = nullptr;
    Engine::Vec3 vfxOffset{0, 0.2f, 0};
    bool parentVfxToTree = false;

    /// Hangs the fruits it had back up, and takes on those in `fruits` as they hang now.
    void UpdateFruits();
    void TriggerWobble() { TriggerWobble(1); }
    /// Starts the wobble afresh; the drops under way go on.
    void TriggerWobble(float intensity);
    /// Ends the wobble and the drops, with everything back at rest.
    void ResetAll();

    FruitState fruitState(std::size_t index) const { return hanging_.at(index).state; }

    void OnHostCreate() override;
    void OnHostDisable() override { ComeToRest(); }

private:
    struct RestPose {
        Engine::Vec2 scale{1};
        float rotation = 0;
    };

    struct Fruit {
        bool ready() const { return object && state == FruitState::Ready; }
        void SetAlpha(float alpha) const;
        void HangBack();

        Engine::Handle<Engine::SceneObject> object;
        Engine::Vec3 position0{0};
        float rotation0 = 0;
        float phase = 0;
        float ampMul = 1;
        std::vector<Engine::Handle<Engine::SpriteRenderer>> renderers;
        FruitState state = FruitState::Gone;
        Engine::TaskHandle drop;
    };

    Fruit Record(Engine::SceneObject& fruit) const;
    void ComeToRest();
    void EndDrops();
    void PlayLeafBurst();
    void DropOneFruit();
    Engine::Task<> Wobble(float strength);
    void ShowWobble(float progress, float strength, float side);
    Engine::Task<> Drop(std::size_t index);
    Engine::Task<> Fall(std::size_t index);

    RestPose crown0_;
    RestPose log0_;
    RestPose shade0_;
    bool recorded_ = false;
    std::vector<Fruit> hanging_;
    Engine::TaskHandle wobble_;
};
