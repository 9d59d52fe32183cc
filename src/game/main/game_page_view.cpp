/*
 * Drives the camera over the map from two sources: the player's drags and zooms, and scripted
 * moves asked for through the page's events. Both act on the anchor's position and the camera's
 * orthographic size. A scripted move is only recorded when asked for; the late frame applies the
 * player's input, then the move, then the bounds, and places the audio listener last.
 */
#include "game/main/game_page_view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/scene/world_locator.h"
#include "utility/camera/the_camera.h"
#include "utility/input/drag_rect.h"

namespace VSK {

void GamePageView::Describe(Type<GamePageView>& type) {
    type.Base<ViewOf>();
    type.Field("world", &GamePageView::world);
    type.Field("dragRect", &GamePageView::dragRect, Required{});
    type.Field("cam", &GamePageView::cam, Required{});
    type.Field("cameraAnchor", &GamePageView::cameraAnchor, Required{});
    type.Field("audioListener", &GamePageView::audioListener, Required{});
    type.Field("worldAnchor", &GamePageView::worldAnchor, Required{});
    type.Field("a", &GamePageView::a, Required{});
    type.Field("b", &GamePageView::b, Required{});
    type.Field("animationCurve", &GamePageView::animationCurve);
    type.Field("fullAspect", &GamePageView::fullAspect);
    type.Field("startZoom", &GamePageView::startZoom);
    type.Field("slotZoom", &GamePageView::slotZoom);
    type.Field("areaZoom", &GamePageView::areaZoom);
    type.Field("camSizeRange", &GamePageView::camSizeRange);
    type.Field("speed", &GamePageView::speed);
    type.Field("zoomSpeed", &GamePageView::zoomSpeed);
}

// `std::clamp` is undefined when its lower limit exceeds the upper, and `camSizeRange` is passed
// to it as the limits of each zoom, so a reversed range is refused here. Equal ends are allowed
// and fix the zoom.
void GamePageView::OnEditorValidate() {
    if (fullAspect <= 0) throw std::invalid_argument("'fullAspect' is not positive");
    if (camSizeRange.x <= 0 || camSizeRange.x > camSizeRange.y) throw std::invalid_argument("'camSizeRange' is empty");
}

// The first zoom is set outright, with no glide. The page only raises events and knows nothing of
// this view, so the subscriptions made here are what turns its requests into camera moves.
void GamePageView::OnViewOpen() {
    cam->cam()->orthographicSize = std::clamp(Fitted(startZoom), camSizeRange.x, camSizeRange.y);
    WhileOpen(viewable().onMoveToSlot.Subscribe([this](const Slot& slot) { MoveToSlot(slot); }));
    WhileOpen(viewable().onMoveToArea.Subscribe([this](const Area& area) { MoveToArea(area); }));
}

void GamePageView::OnRender() {
    world.Render(viewable().world.value());
}

void GamePageView::OnHostEnable() {
    View::OnHostEnable();
    cam->Activate();
}

void GamePageView::MoveToSlot(const Slot& slot) {
    MoveToView(world.first() ? world.first()->GetSlotView(slot) : nullptr, slotZoom);
}

void GamePageView::MoveToArea(const Area& area) {
    MoveToView(world.first() ? world.first()->GetAreaView(area) : nullptr, areaZoom);
}

// With no view to go to, the target is where the anchor already stands, so only the zoom changes.
void GamePageView::MoveToView(const View* view, float zoom) {
    MoveTo(view ? view->transform().position() : cameraAnchor->position(), zoom);
}

// The target zoom is fitted and limited here, but the position is not: a target near the edge of
// the map is held back by `ClampCamera` in each frame of the move.
void GamePageView::MoveTo(Vec3 position, float zoom) {
    move_ = Move{Time::Now(), cameraAnchor->position(), position, cam->cam()->orthographicSize,
                 std::clamp(Fitted(zoom), camSizeRange.x, camSizeRange.y)};
    ClampCamera();
}

// The target and zoom are read first, because the next lines overwrite both with the other
// camera's. The anchor keeps its own z, so the glide runs only in x and y.
void GamePageView::TakeOver(const Camera& from) {
    const Vec3 target = cameraAnchor->position();
    const float zoom = cam->cam()->orthographicSize;
    cameraAnchor->SetPosition(Vec3(Vec2(from.transform().position()), target.z));
    cam->cam()->orthographicSize = from.orthographicSize;
    move_ = Move{Time::Now(), cameraAnchor->position(), target, from.orthographicSize, zoom};
}

void GamePageView::OnHostLateFrame() {
    View::OnHostLateFrame();

    Camera& camera = *cam->cam();
    const float before = camera.orthographicSize;
    const float size = std::clamp(before - dragRect->zoomDeltaNormalized * zoomSpeed, camSizeRange.x, camSizeRange.y);
    camera.orthographicSize = size;
    // What lies under the fingers or the wheel stays there as the view grows or shrinks around it.
    const Vec2 screen(Screen::Size());
    // A point keeps its place if the anchor moves by the change in its distance from the middle.
    // On a screen 1000 high, a point 250 above the middle is 5 units up at size 10 and 4 at size
    // 8, so the anchor goes up by 250 * 4 / 1000 = 1. The limited `size` is used, so nothing
    // shifts once the zoom is at its limit.
    const Vec2 zoomShift = (dragRect->zoomCenter - screen / 2.0f) * (2 * (before - size) / screen.y);
    // Scaled by the size, so that a drag covers the same share of the view at any zoom.
    const Vec2 pan = size * speed * dragRect->deltaNormalized;
    cameraAnchor->SetLocalPosition(cameraAnchor->localPosition() + Vec3(zoomShift - pan, 0));
    camera.transform().SetLocalPosition({0, 0, -size});
    // This sets position and size outright, so a move under way overrides the input applied above.
    // The clamp has to follow, since either may have taken the view out of bounds.
    AdvanceMove();
    ClampCamera();

    // The listener hangs over the middle of the view, square to the sloping ground.
    const float tilt = std::atan(worldAnchor->slope);
    audioListener->SetPosition(cameraAnchor->position() + size * Vec3(0, std::sin(tilt), -std::cos(tilt)));
}

// With `fullAspect` 0.5625 and a screen of 0.45 the factor is 1.25, so a zoom of 8 becomes 10;
// both views are 9 units wide. A wider screen has a factor of 1.
float GamePageView::Fitted(float zoom) const {
    return zoom * std::max(1.0f, fullAspect / Screen::Aspect());
}

// The move ends when the curve reaches 1, not after a set time. A curve that stays below 1 would
// keep the move, and its hold on the camera, going.
void GamePageView::AdvanceMove() {
    if (!move_) return;
    const float progress = Clamp01(animationCurve.Evaluate(static_cast<float>(Time::Now() - move_->startTime)));
    cameraAnchor->SetPosition(Lerp(move_->startPosition, move_->targetPosition, progress));
    cam->cam()->orthographicSize = std::lerp(move_->startZoom, move_->targetZoom, progress);
    if (progress >= 1) move_.reset();
}

/// A view that is larger than the bounds rests on their right and bottom edges. It is told by its size, not by which
/// edge sticks out, since once it rests on one edge it sticks out over the other.
void GamePageView::ClampCamera() const {
    const Rect seen = cam->cam()->WorldBounds();
    const Vec2 low(a->position());
    const Vec2 high(b->position());
    const bool wide = seen.max.x - seen.min.x >= high.x - low.x;
    const bool tall = seen.max.y - seen.min.y >= high.y - low.y;
    // `dx` and `dy` are how far the view sticks out, and are taken off the anchor. With bounds
    // from 0 to 10, a view from -1 to 5 gives -1 and moves right to 0 to 6; one from 3 to 15 is
    // too wide, gives 5 and ends at -2 to 10.
    const float dx = wide || seen.max.x > high.x ? seen.max.x - high.x : std::min(seen.min.x - low.x, 0.0f);
    const float dy = tall || seen.min.y < low.y ? seen.min.y - low.y : std::max(seen.max.y - high.y, 0.0f);
    cameraAnchor->SetLocalPosition(cameraAnchor->localPosition() - Vec3(dx, dy, 0));
}

}  // namespace VSK
