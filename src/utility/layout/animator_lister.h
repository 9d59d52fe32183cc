#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

/// Names the clips that belong to an object, for whatever wants to list them.
class AnimatorLister final : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimatorLister>& type) {
        type.Base<Component>();
        type.Field("clips", &AnimatorLister::clips);
    }

    std::vector<const Engine::AnimationClip*> clips;

    void GetAnimationClips(std::vector<const Engine::AnimationClip*>& results) const {
        results.insert(results.end(), clips.begin(), clips.end());
    }
};
