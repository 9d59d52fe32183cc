#include "corvane/navigator/page_transition.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace Corvane {

namespace {

Engine::CanvasGroup* Hide(const View& view) {
    auto* group = view.object().GetComponentInChildren<Engine::CanvasGroup>();
    if (group) group->alpha = 0;
    return group;
}

}  // namespace

Engine::Wait PageTransition::Wait(double seconds) const {
    return Engine::Until([self = Engine::Handle(*this), due = Engine::Time::Now() + seconds] {
        return !self || !self->object().activeInHierarchy() || Engine::Time::Now() >= due;
    });
}

void DelayPageTransition::Describe(Engine::Type<DelayPageTransition>& type) {
    type.Base<PageTransition>();
    type.Field("open", &DelayPageTransition::open);
    type.Field("close", &DelayPageTransition::close);
}

Engine::Task<> DelayPageTransition::Open(Engine::Handle<View> view) {
    const Engine::Handle self(*this);
    const Engine::Handle group(Hide(*view));
    if (object().activeInHierarchy()) co_await Engine::EndOfFrame();
    if (group) group->alpha = 1;
    if (self) co_await Wait(open);
}

Engine::Task<> DelayPageTransition::Close(Engine::Handle<View> /*view*/) {
    co_await Wait(close);
}

void AnimationPageTransition::Describe(Engine::Type<AnimationPageTransition>& type) {
    type.Base<PageTransition>();
    type.Field("open", &AnimationPageTransition::open, Engine::Required{});
    type.Field("close", &AnimationPageTransition::close, Engine::Required{});
}

Engine::Task<> AnimationPageTransition::Open(Engine::Handle<View> view) {
    Hide(*view);
    PlayAnimation(*view, *open);
    co_await Wait(open->length());
}

Engine::Task<> AnimationPageTransition::Close(Engine::Handle<View> view) {
    PlayAnimation(*view, *close);
    co_await Wait(close->length());
}

void AnimationPageTransition::PlayAnimation(const View& view, const Engine::AnimationClip& clip) {
    view.object().GetOrAddComponent<Engine::Animator>().Play(&clip);
}

}  // namespace Corvane
