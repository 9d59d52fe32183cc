#pragma once

#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace VSK {

/// Cross-fades between clips on its object.
class SingleAnimationPlayable final : public Component {
public:
    static void Describe(Type<SingleAnimationPlayable>& type);

    std::vector<const AnimationClip*> clips;
    /// The weight of the new clip, over seconds.
    Curve animationCurve = Curve::Constant(1);

    /// Plays that clip from its start, fading out of the last one.
    void GoTo(int index);
    /// Jumps to the end of that clip.
    void SetTo(int index);
    void GetAnimationClips(std::vector<const AnimationClip*>& results) const;

    void OnHostCreate() override { BuildGraph(); }
    void OnHostFrame() override;
    void OnEditorValidate() override;

private:
    void BuildGraph();

    AnimationGraph playableGraph_;
    AnimationMixer* animationMixer_ = nullptr;
    std::vector<ClipPlayer*> clipPlayable_;
    int lastClipIndex_ = 0;
    int newClipIndex_ = 0;
    double startTime_ = 0;
};

/// Shows one of its frames at a time, in cycles of random length.
class FrameAnimator final : public Component {
public:
    static void Describe(Type<FrameAnimator>& type);

    float speed = 1;       ///< Frames per second.
    Vec2i lengthRange{0};  ///< The upper end is excluded. A cycle longer than `frames` starts over within them.
    std::vector<SceneObject*> frames;

    void OnHostFirstFrame() override;
    void OnHostFrame() override;

private:
    int length_ = 0;
    float time_ = 0;
};

}  // namespace VSK
