/*
 * Runs the animation turn by calling Animate on each component that has joined. Entries that left
 * are skipped and erased only after the loop, which keeps the indices valid.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animated.h"

namespace Engine {

void AnimationSystem::Animate() {
    // Indexed, since an animation may switch further ones on.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // A copy, since an entry added during the call may move the storage.
        const Entry entry = entries_[i];
        if (!entry.animated) continue;
        const float seconds = entry.animated->heldFrame_ == Time::FrameCount() ? 0 : Time::Delta();
        Scene::Call(*entry.component, [&] { entry.animated->Animate(seconds); });
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.animated; });
}

}  // namespace Engine
