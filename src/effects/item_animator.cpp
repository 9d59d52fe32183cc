/*
 * Keeps an idle animation looping on track 0 and, on request, replaces it there with a single run
 * of the use animation.
 */
#include "effects/item_animator.h"

#include "engine/animation/skeleton_animation.h"

using namespace Engine;

namespace {
constexpr std::string_view kIdle = "tea1";
constexpr std::string_view kUse = "tea2";
}  // namespace

void ItemAnimator::Describe(Type<ItemAnimator>& type) {
    type.Base<Component>();
    type.Field("skeletonAnimation", &ItemAnimator::skeletonAnimation, Required{});
    type.Method("PlayUseAnimation", &ItemAnimator::PlayUseAnimation);
}

void ItemAnimator::OnEditorValidate() {
    skeletonAnimation->RequireAnimation(kIdle);
    skeletonAnimation->RequireAnimation(kUse);
}

void ItemAnimator::OnHostFirstFrame() {
    skeletonAnimation->SetAnimation(0, kIdle, true);
}

void ItemAnimator::PlayUseAnimation() {
    skeletonAnimation->SetAnimation(0, kUse, false);
    // Queued on the same track, so the idle takes over once the use animation has run through;
    // without it the loop would not resume.
    skeletonAnimation->AddAnimation(0, kIdle, true);
}
