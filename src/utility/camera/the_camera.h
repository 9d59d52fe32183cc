#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

/// A camera that takes turns with the others through TheCamera.
class UhCamera final : public Engine::Component {
public:
    static void Describe(Engine::Type<UhCamera>& type);

    /// The engine camera on the same object.
    Engine::Camera* cam() const;

    void Activate();
    /// Shows or hides this camera's object.
    void SetActive(bool value);

    void OnHostFirstFrame() override;
    void OnHostDestroy() override;
};

/// Knows which camera shows the world, and keeps the others hidden. It survives scene loads.
class TheCamera final : public Engine::Component {
public:
    static void Describe(Engine::Type<TheCamera>& type);

    /// Null when the scene has none.
    static inline TheCamera* instance = nullptr;
    /// The engine camera of the active UhCamera; null when there is none.
    static Engine::Camera* current();

    /// Active at the start, and whenever the active camera is deactivated.
    Engine::Handle<UhCamera> defaultCamera;
    Engine::Handle<UhCamera> activeCamera;
    Engine::Event<UhCamera&> onActivate;

    void Activate(UhCamera& camera);
    void Deactivate(UhCamera& camera);

    void OnHostCreate() override;
    void OnHostFirstFrame() override;
    void OnHostDestroy() override;
};
