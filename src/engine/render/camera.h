#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// What a camera sees. The defaults show the interface when the scene has no camera.
struct CameraView {
    /// Of the main camera, or the default one.
    static CameraView Main();

    Affine ScreenToWorld() const;
    Affine WorldToScreen() const { return ScreenToWorld().Inverse(); }

    Vec3 position{0, 0, -10};
    float rotation = 0;
    float orthographicSize = 9.6f;
    Color backgroundColor{0, 0, 0};
};

/// Looks along z without perspective, and sees every depth. A viewport point runs from (0, 0) at the bottom left of
/// the screen to (1, 1).
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The live camera, which draws the frame; of several, the one enabled last. Null when there is none.
    static Camera* Main();

    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    Color backgroundColor{0, 0, 0};

    CameraView view() const;
    /// The part of the world in view.
    Rect WorldBounds() const;

    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;

    void OnHostEnable() override;
    void OnHostDisable() override;
    void OnEditorValidate() override;
};

}  // namespace Engine
