#pragma once

#include "engine/scene/component.h"

namespace Engine {
class SkeletonAnimation;
}

/// Loops the idle animation of a tea item, and plays its use animation on request.
class ItemAnimator final : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemAnimator>& type);

    Engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void PlayUseAnimation();

    void OnHostFirstFrame() override;
    void OnEditorValidate() override;
};
