#pragma once

#include "engine/scene/transform.h"

/// Makes a statue swing and settle when triggered. Each of its parts is optional.
class StatueGnomeSwing final : public Engine::Component {
public:
    static void Describe(Engine::Type<StatueGnomeSwing>& type);

    Engine::Transform* pivot = nullptr;
    Engine::Transform* visual = nullptr;
    Engine::Transform* shadow = nullptr;
    float maxAngle = 9;
    float duration = 0.8f;
    float freq = 2.2f;  ///< Oscillations per swing.
    float decay = 3.2f;
    float squash = 0.06f;
    float shadowSquash = 0.12f;

    void TriggerSwing() { TriggerSwing(1); }
    void TriggerSwing(float intensity);

    void OnHostCreate() override;
    void OnHostDisable() override;

private:
    Engine::Task<> Swing(float strength);
    void Show(float wave, float side);

    float pivotRot0_ = 0;
    Engine::Vec2 visualScale0_{1};
    Engine::Vec2 shadowScale0_{1};
};
