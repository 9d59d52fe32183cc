#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

/// Keeps `target` on the line from `a` to `b`, as far along as a curve over engine time says.
class TransformCurveLerp final : public Engine::Component {
public:
    static void Describe(Engine::Type<TransformCurveLerp>& type);

    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::Transform> a;
    Engine::Handle<Engine::Transform> b;
    Engine::Curve curve;

    void OnHostFrame() override;
};
