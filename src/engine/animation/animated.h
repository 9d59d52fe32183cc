#pragma once

#include <cstdint>

namespace Engine {

class Component;

/// A component that takes part in the animation turn of the frame.
class IAnimated {
public:
    IAnimated() = default;
    IAnimated(const IAnimated&) = delete;
    IAnimated& operator=(const IAnimated&) = delete;
    virtual ~IAnimated() = default;

protected:
    virtual void Animate(float seconds) = 0;

    /// For the enable and the disable hook.
    void JoinAnimationTurn(Component& self);
    void LeaveAnimationTurn();
    /// For what has just begun: none of this frame's time has passed for it.
    void HoldThisFrame();

private:
    friend class AnimationSystem;

    std::uint64_t heldFrame_ = 0;
};

}  // namespace Engine
