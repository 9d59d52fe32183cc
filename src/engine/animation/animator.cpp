/*
 * Plays one source of poses, either its own clip player or a node shown by an AnimationGraph. Both
 * ways lead through Show, which draws the speed and applies the first pose at once; after that,
 * each animation turn advances the source and applies a pose only if it may have changed.
 */
#include "engine/animation/animator.h"

#include "engine/scene/stage.h"

namespace Engine {

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>();
    type.Field("clip", &Animator::clip);
    type.Field("randomStart", &Animator::randomStart);
    type.Field("speed", &Animator::speed);
    type.Method("Play", &Animator::Play);
    type.Method("Stop", &Animator::Stop);
}

void Animator::OnEditorValidate() {
    if (std::min(speed.x, speed.y) < 0) throw std::invalid_argument("'speed' must not be negative");
    if (clip) clip->RequireTargets(object());
}

void Animator::OnHostEnable() {
    JoinAnimationTurn(*this);
    if (clip) Start(*clip, randomStart ? Chance().Range(0.0f, clip->length()) : 0);
}

void Animator::Play(const AnimationClip* next) {
    next ? Start(*next, 0) : Stop();
}

void Animator::Stop() {
    source_ = {};
    player_.reset();
}

void Animator::Start(const AnimationClip& next, double time) {
    player_.emplace(next).SetTime(time);
    Show(*player_);
}

void Animator::Show(AnimationNode& source) {
    // Drops the own player only when another node takes over: Start passes that very player, which
    // must survive this call.
    if (player_ && &source != &*player_) player_.reset();
    source_ = source;
    drawnSpeed_ = speed.x == speed.y ? speed.x : Chance().Range(speed.x, speed.y);
    HoldThisFrame();
    ShowPose();
}

void Animator::Animate(float seconds) {
    if (source_ && source_->Advance(seconds * drawnSpeed_)) ShowPose();
}

void Animator::ShowPose() {
    source_->AddTo(pose_, object(), 1);
    pose_.Apply();
}

}  // namespace Engine
