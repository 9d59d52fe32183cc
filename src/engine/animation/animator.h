#pragma once

#include <optional>

#include "engine/animation/animated.h"
#include "engine/animation/animation_graph.h"
#include "engine/animation/pose.h"

namespace Engine {

/// Plays a clip, or the output of an AnimationGraph, on its object and those below it.
class Animator final : public Component, private IAnimated {
public:
    static void Describe(Type<Animator>& type);

    const AnimationClip* clip = nullptr;  ///< Plays from its start whenever the animator is enabled.
    bool randomStart = false;             ///< `clip` begins at a random time instead.
    Vec2 speed{1};                        ///< The range from which each play draws its speed.

    /// Takes the place of whatever was playing, and shows the first pose at once. A null clip stops.
    void Play(const AnimationClip* next);
    /// The animated fields stay as they are.
    void Stop();
    /// Whether a clip given to Play has yet to reach its end.
    bool isPlaying() const { return player_ && !player_->finished(); }

    void OnHostEnable() override;
    void OnHostDisable() override { LeaveAnimationTurn(); }
    void OnEditorValidate() override;

private:
    friend class AnimationGraph;

    void Start(const AnimationClip& next, double time);
    void Show(AnimationNode& source);
    void Animate(float seconds) override;
    void ShowPose();

    std::optional<ClipPlayer> player_;
    Handle<AnimationNode> source_;
    Pose pose_;
    float drawnSpeed_ = 1;
};

}  // namespace Engine
