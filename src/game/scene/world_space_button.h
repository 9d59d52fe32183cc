#pragma once

#include "corvane/binding/member.h"
#include "engine/scene/designer_event.h"
#include "game/namespaces.h"

namespace VSK {

/// Marks a part of the interface that lets taps through to the world.
class IgnoreUIBlocker final : public Component {};

/// Turns a short, still tap on its object's collider into a click, unless the interface lies over it.
class WorldSpaceButton final : public Component, public IMemberButton {
public:
    static void Describe(Type<WorldSpaceButton>& type);

    DesignerEvent<> onClick;

    /// In place of the listeners that code added before.
    void Register(std::function<void()> action) override;
    static bool IsPointerOverRealUI();

    void OnHostPointerDown() override;
    void OnHostClick() override;

private:
    bool isDown_ = false;
    double downTime_ = 0;
    Vec2 downPosition_{0};
};

}  // namespace VSK
