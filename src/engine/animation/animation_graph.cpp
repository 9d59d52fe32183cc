/*
 * Builds poses from a tree of nodes: clip players keep a time within one clip, and mixers scale
 * the weights they pass down to their inputs. The animator calls Advance to move the tree on, and
 * its answer says whether the pose has to be collected again through AddTo. The graph owns its
 * nodes, while the links between them are handles.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace Engine {

void ClipPlayer::SetTime(double seconds) {
    time_ = std::max(seconds, 0.0);
    // Makes the next Advance report a change even if no time passes, so that a jump gets shown.
    moved_ = true;
}

double ClipPlayer::duration() const {
    return clip_.length();
}

bool ClipPlayer::finished() const {
    return !clip_.loop && time_ >= duration();
}

bool ClipPlayer::Advance(float seconds) {
    // A looping time grows without being wrapped here. Otherwise it stops at the end: 0.9 plus 0.2
    // in a clip of 1 second gives 1.
    if (seconds > 0 && !finished()) SetTime(clip_.loop ? time_ + seconds : std::min(time_ + seconds, duration()));
    return std::exchange(moved_, false);
}

void ClipPlayer::AddTo(Pose& pose, SceneObject& root, float weight) const {
    pose.Add(root, clip_, time_, weight);
}

void AnimationMixer::Connect(int input, AnimationNode& source) {
    inputs_.at(input).source = source;
    changed_ = true;
}

void AnimationMixer::SetInputWeight(int input, float weight) {
    weight = std::max(weight, 0.0f);
    changed_ |= std::exchange(inputs_.at(input).weight, weight) != weight;
}

bool AnimationMixer::Advance(float seconds) {
    bool changed = std::exchange(changed_, false);
    for (const Input& input : inputs_) {
        // Advance comes before the test of the weight, so that an input at weight 0 keeps its time
        // running and is in step when it is faded in.
        if (input.source && input.source->Advance(seconds) && input.weight > 0) changed = true;
    }
    return changed;
}

void AnimationMixer::AddTo(Pose& pose, SceneObject& root, float weight) const {
    for (const Input& input : inputs_) {
        if (input.source) input.source->AddTo(pose, root, weight * input.weight);
    }
}

ClipPlayer& AnimationGraph::CreateClipPlayer(const AnimationClip& clip) {
    return static_cast<ClipPlayer&>(*nodes_.emplace_back(std::make_unique<ClipPlayer>(clip)));
}

AnimationMixer& AnimationGraph::CreateMixer(int inputCount) {
    return static_cast<AnimationMixer&>(*nodes_.emplace_back(std::make_unique<AnimationMixer>(inputCount)));
}

void AnimationGraph::SetOutput(std::string name, Animator& animator, AnimationNode& source) {
    outputName_ = std::move(name);
    animator_ = animator;
    source_ = source;
}

void AnimationGraph::Play() {
    if (!IsValid()) throw std::logic_error("An animation graph was played without an output");
    animator_->Show(*source_);
}

void AnimationGraph::Destroy() {
    *this = {};
}

bool AnimationGraph::IsValid() const {
    return animator_ && source_;
}

}  // namespace Engine
