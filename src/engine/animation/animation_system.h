#pragma once

#include <vector>

#include "engine/scene/stage.h"

namespace Engine {

class IAnimated;

/// Moves everything that is animated on by one frame, between the frame hooks and the late-frame hooks.
class AnimationSystem final : public System {
public:
    void Animate() override;

private:
    friend class IAnimated;

    struct Entry {
        Component* component = nullptr;
        IAnimated* animated = nullptr;  ///< Null once it has left.
    };

    std::vector<Entry> entries_;
};

}  // namespace Engine
