/*
 * Adds and removes components in the shared list that AnimationSystem walks; leaving blanks an
 * entry instead of erasing it, because that walk may be under way.
 */
#include "engine/animation/animated.h"

#include "engine/animation/animation_system.h"

namespace Engine {

void IAnimated::JoinAnimationTurn(Component& self) {
    Stage::Current().GetSystem<AnimationSystem>().entries_.push_back({&self, this});
}

void IAnimated::LeaveAnimationTurn() {
    for (auto& entry : Stage::Current().GetSystem<AnimationSystem>().entries_) {
        if (entry.animated == this) entry = {};
    }
}

void IAnimated::HoldThisFrame() {
    heldFrame_ = Time::FrameCount();
}

}  // namespace Engine
