#pragma once

#include "corvane/members/view_members.h"
#include "corvane/navigator/page_view.h"
#include "engine/core/curve.h"
#include "game/main/game_page.h"
#include "game/world/world_view.h"

namespace Engine {
class Camera;
}

class DragRect;
class UhCamera;

namespace VSK {

class WorldAnchor;

/// Shows the map, and turns drags, pinches and scripted moves into the camera's pan and zoom. A zoom is an orthographic
/// size: half the height of the view, in world units, on a screen of `fullAspect`. A narrower screen zooms out until it
/// is as wide in the world, so that no shape of screen sees less of the garden from side to side.
class GamePageView final : public PageViewOf<GamePage> {
public:
    static void Describe(Type<GamePageView>& type);

    ViewMember<WorldView> world;
    DragRect* dragRect = nullptr;
    UhCamera* cam = nullptr;
    Transform* cameraAnchor = nullptr;  ///< What the camera looks at, and is a child of.
    Transform* audioListener = nullptr;
    const WorldAnchor* worldAnchor = nullptr;
    /// The bottom left and top right corners of what may be seen.
    Transform* a = nullptr;
    Transform* b = nullptr;
    Curve animationCurve;        ///< The progress of a scripted move, over seconds.
    float fullAspect = 0.5625f;  ///< Width over height.
    float startZoom = 8;         ///< As the page opens.
    float slotZoom = 8;
    float areaZoom = 8;
    Vec2 camSizeRange{4, 20};
    float speed = 0;
    float zoomSpeed = 1;

    bool isMoving() const { return move_.has_value(); }
    /// Takes the place of a move that is under way.
    void MoveTo(Vec3 position, float zoom);
    void MoveToSlot(const Slot& slot);
    void MoveToArea(const Area& area);
    /// Begins where another camera leaves off, and glides from there to where this one looks.
    void TakeOver(const Camera& from);

    void OnHostEnable() override;
    void OnHostLateFrame() override;
    void OnEditorValidate() override;

private:
    struct Move {
        double startTime = 0;
        Vec3 startPosition;
        Vec3 targetPosition;
        float startZoom = 0;
        float targetZoom = 0;
    };

    void OnViewOpen() override;
    void OnRender() override;

    void MoveToView(const View* view, float zoom);
    /// The zoom on this screen.
    float Fitted(float zoom) const;
    void AdvanceMove();
    void ClampCamera() const;

    std::optional<Move> move_;
};

}  // namespace VSK
