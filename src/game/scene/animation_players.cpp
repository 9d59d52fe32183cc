/*
 * Plays animations in two ways: by cross-fading clips in a mixer, and by switching objects on and
 * off as frames. For the clips, GoTo and SetTo only choose indices and times, and OnHostFrame
 * turns them into weights on every frame. The frame player counts steps from the time elapsed and
 * draws a new random length whenever a cycle ends.
 */
#include "game/scene/animation_players.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "utility/extensions.h"

namespace VSK {

void SingleAnimationPlayable::Describe(Type<SingleAnimationPlayable>& type) {
    type.Base<Component>();
    type.Field("clips", &SingleAnimationPlayable::clips);
    type.Field("animationCurve", &SingleAnimationPlayable::animationCurve);
    type.Method("GoTo", &SingleAnimationPlayable::GoTo);
    type.Method("SetTo", &SingleAnimationPlayable::SetTo);
}

void SingleAnimationPlayable::OnEditorValidate() {
    if (clips.empty()) throw std::invalid_argument("'clips' is empty");
    for (const AnimationClip* clip : clips) clip->RequireTargets(object());
}

void SingleAnimationPlayable::BuildGraph() {
    // GoTo and SetTo also come here, so they work before OnHostCreate, and the graph is built only
    // once.
    if (animationMixer_) return;
    animationMixer_ = &playableGraph_.CreateMixer(static_cast<int>(clips.size()));
    for (int i = 0; i < std::ssize(clips); ++i) {
        // Mixer input, player and clip share one index, so `clips` must keep its order and size
        // from here on.
        animationMixer_->Connect(i, *clipPlayable_.emplace_back(&playableGraph_.CreateClipPlayer(*clips[i])));
    }
    playableGraph_.SetOutput("Animation", object().GetOrAddComponent<Animator>(), *animationMixer_);
    playableGraph_.Play();
}

void SingleAnimationPlayable::GoTo(int index) {
    BuildGraph();
    // An index out of range throws here, before the fade's state is touched.
    clipPlayable_.at(index)->SetTime(0);
    startTime_ = Time::Now();
    lastClipIndex_ = std::exchange(newClipIndex_, index);
}

void SingleAnimationPlayable::SetTo(int index) {
    BuildGraph();
    clipPlayable_.at(index)->SetTime(clipPlayable_.at(index)->duration());
    // With both indices equal, every other clip gets weight 0 and there is no fade.
    lastClipIndex_ = newClipIndex_ = index;
}

void SingleAnimationPlayable::GetAnimationClips(std::vector<const AnimationClip*>& results) const {
    results.insert(results.end(), clips.begin(), clips.end());
}

void SingleAnimationPlayable::OnHostFrame() {
    const float weight = animationCurve.Evaluate(static_cast<float>(Time::Now() - startTime_));
    // Every input is written, so that a clip which was cut off in mid-fade does not linger.
    for (int i = 0; i < std::ssize(clips); ++i) {
        // With three clips, fading from 0 to 2 at weight 0.3, the inputs get 0.7, 0 and 0.3. The
        // new clip is tested first, so going to the clip already playing gives it the curve's
        // weight.
        animationMixer_->SetInputWeight(i, i == newClipIndex_ ? weight : i == lastClipIndex_ ? 1 - weight : 0);
    }
}

void FrameAnimator::Describe(Type<FrameAnimator>& type) {
    type.Base<Component>();
    type.Field("speed", &FrameAnimator::speed);
    type.Field("lengthRange", &FrameAnimator::lengthRange);
    type.Field("frames", &FrameAnimator::frames);
}

void FrameAnimator::OnHostFirstFrame() {
    length_ = Extensions::Random(lengthRange);
}

void FrameAnimator::OnHostFrame() {
    const int step = std::max(0, SaturatingCast<int>(time_ * speed));
    // A length of 0 would divide by zero, so the step is then used as it is. With length 5 and 3
    // frames, step 4 shows frame 1.
    const auto inCycle = static_cast<std::size_t>(length_ > 0 ? step % length_ : step);
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i]->SetActive(i == inCycle % frames.size());

    // Time moves on after the frame is shown, so a cycle starts at step 0.
    time_ += Time::Delta();
    if (step <= length_) return;
    length_ = Extensions::Random(lengthRange);
    time_ = 0;
}

}  // namespace VSK
