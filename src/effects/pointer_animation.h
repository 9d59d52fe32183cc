#pragma once

#include "engine/scene/component.h"

/// Bobs a rectangle up and down.
class PointerAnimation final : public Engine::Component {
public:
    static void Describe(Engine::Type<PointerAnimation>& type);

    float amplitude = 10;
    float speed = 2;  ///< In hertz.
    bool useUnscaledTime = true;

    void OnHostCreate() override;
    void OnHostFrame() override;

private:
    Engine::Vec2 startPos_{0};
};
