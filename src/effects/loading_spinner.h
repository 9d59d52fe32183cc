#pragma once

#include "engine/scene/transform.h"

/// Keeps an object turning.
class LoadingSpinner final : public Engine::Component {
public:
    static void Describe(Engine::Type<LoadingSpinner>& type);

    float speed = 300;                    ///< In degrees a second, counter-clockwise.
    Engine::Transform* anchor = nullptr;  ///< The spinner's own object unless content names another.

    void OnHostFrame() override;
    void OnEditorReset() override { anchor = &transform(); }
};
