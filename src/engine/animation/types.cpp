/*
 * Hands the animation types to Register in a single call, which is why their headers are gathered
 * here.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/timeline.h"

namespace Engine {

void RegisterAnimationTypes() {
    Register<AnimationClip, Animator, Timeline, SkeletonAnimation, ParticleSystem>();
}

}  // namespace Engine
