#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class AnimationClip;
class Animator;
class Pose;
class SceneObject;

/// A source of poses in an AnimationGraph.
class AnimationNode : public Object {
public:
    /// Answers whether the pose may differ from the one at the call before.
    virtual bool Advance(float seconds) = 0;
    virtual void AddTo(Pose& pose, SceneObject& root, float weight) const = 0;
};

/// Runs through one clip; one that does not loop then stays on its last pose.
class ClipPlayer final : public AnimationNode {
public:
    explicit ClipPlayer(const AnimationClip& clip) : clip_(clip) {}

    double time() const { return time_; }
    void SetTime(double seconds);
    /// The length of the clip.
    double duration() const;
    bool finished() const;

    bool Advance(float seconds) override;
    void AddTo(Pose& pose, SceneObject& root, float weight) const override;

private:
    const AnimationClip& clip_;
    double time_ = 0;
    bool moved_ = true;
};

/// Blends its inputs by their weights, which begin at 0. An input that does not exist is an `std::out_of_range`.
class AnimationMixer final : public AnimationNode {
public:
    explicit AnimationMixer(int inputCount) : inputs_(inputCount) {}

    void Connect(int input, AnimationNode& source);
    float inputWeight(int input) const { return inputs_.at(input).weight; }
    void SetInputWeight(int input, float weight);

    bool Advance(float seconds) override;
    void AddTo(Pose& pose, SceneObject& root, float weight) const override;

private:
    struct Input {
        Handle<AnimationNode> source;
        float weight = 0;
    };

    std::vector<Input> inputs_;
    bool changed_ = true;
};

/// Owns clip players and mixers, and shows one of them on an animator for as long as it lives.
class AnimationGraph {
public:
    /// The nodes last until Destroy.
    ClipPlayer& CreateClipPlayer(const AnimationClip& clip);
    AnimationMixer& CreateMixer(int inputCount);

    void SetOutput(std::string name, Animator& animator, AnimationNode& source);
    const std::string& outputName() const { return outputName_; }

    /// Takes the place of whatever the animator played, and shows the first pose at once.
    void Play();
    /// Lets the nodes go. The animated fields stay as they are.
    void Destroy();
    /// True from SetOutput until the graph or its animator is destroyed.
    bool IsValid() const;

private:
    std::vector<std::unique_ptr<AnimationNode>> nodes_;
    std::string outputName_;
    Handle<Animator> animator_;
    Handle<AnimationNode> source_;
};

}  // namespace Engine
