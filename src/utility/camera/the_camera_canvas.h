#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Canvas;
}

/// Keeps a canvas in front of whichever camera is active.
class TheCameraCanvas final : public Engine::Component {
public:
    static void Describe(Engine::Type<TheCameraCanvas>& type);

    Engine::Canvas* canvas = nullptr;  ///< The one on the same object unless given.

    void OnEditorReset() override;
    void OnHostFirstFrame() override;
    void OnHostFrame() override;

private:
    Engine::Subscription activation_;
};
