/*
 * Moves the toast window between its two places and animates the toasts. While open, ToasterView
 * ticks its viewable every frame and lays the window out anew when the page on top calls for the
 * other place. A ToastItemView stays in the list and marks position and size, while its anchor
 * lives on the ItemStage, glides after it, and returns when the view is destroyed.
 */
#include "game/dialogs/toaster_view.h"

#include "corvane/list/item_stage.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"
#include "game/main/game_viewable.h"
#include "utility/extensions.h"

namespace VSK {

namespace {
/// Of its size, so that a toast that exactly fills its window still finds room there.
constexpr float kRoomTolerance = 0.01f;
/// So that one that has shrunk away is gone, rather than a speck.
constexpr float kScaleSnap = 0.01f;

// The slack is taken from the toast, not the window: one of 200 by 50 may stick out by 2 sideways
// and 0.5 up or down.
bool HasRoomFor(const Rect& window, const Rect& toast) {
    const Vec2 slack = toast.Size() * kRoomTolerance;
    return glm::all(glm::greaterThanEqual(toast.min, window.min - slack)) &&
           glm::all(glm::lessThanEqual(toast.max, window.max + slack));
}
}  // namespace

void ToasterView::Describe(Type<ToasterView>& type) {
    type.Base<ViewOf>();
    type.Field("window", &ToasterView::window, Required{});
    type.Field("overHome", &ToasterView::overHome, Required{});
    type.Field("overPages", &ToasterView::overPages, Required{});
}

void ToasterView::OnHostFrame() {
    if (!isOpen()) return;
    viewable().Tick();
    const GameView* game = object().GetComponentInParent<GameView>();
    const RectTransform* place = game && game->isOpen() && !game->viewable().IsHomeOnTop() ? overPages : overHome;
    // `place_` starts null, so the first open frame copies a layout; later ones do so only on a
    // switch.
    if (std::exchange(place_, place) == place) return;
    window->SetAnchors(place->anchorMin(), place->anchorMax());
    window->SetPivot(place->pivot());
    window->SetOffsets(place->offsetMin(), place->offsetMax());
}

void ToastItemView::Describe(Type<ToastItemView>& type) {
    type.Base<ViewOf>();
    type.Field("text", &ToastItemView::text, Required{});
    type.Field("plate", &ToastItemView::plate, Required{});
    type.Field("color", &ToastItemView::color);
    type.Field("anchor", &ToastItemView::anchor, Required{});
    type.Field("speed", &ToastItemView::speed);
    type.Field("smooth", &ToastItemView::smooth);
}

void ToastItemView::OnViewOpen() {
    anchor->object().SetParent(&ItemStage::Of(object()).object());
    anchor->object().SetActive(true);
    anchor->SetLocalScale(Vec2(0));
    StartTask(PlaceAfterLayout());
}

// Layout must first give the item its position, or the anchor would start from a stale one and
// glide across.
Task<> ToastItemView::PlaceAfterLayout() {
    co_await EndOfFrame();
    anchor->SetPosition(transform().position());
}

void ToastItemView::OnHostFrame() {
    if (!isOpen()) return;
    const ToastItemViewable& toast = viewable();
    const double duration = toast.closeAt - toast.startTime;
    // A toast that lasts from 10 to 14 is at 0.25 of its gradient at 11; one with no duration
    // takes the end rather than divide by zero.
    const Color shade =
        color.Evaluate(duration > 0 ? static_cast<float>((Time::Now() - toast.startTime) / duration) : 1);
    text->SetText(toast.toastText);
    text->SetColor(shade);
    plate->color.a = shade.a;

    // The window holds the newest that fit; one pushed out of it shrinks away rather than be cut at its edge.
    const Rect window = ItemStage::Of(object()).object().rect()->WorldBounds();
    // Measures the item, not the anchor, whose changing scale would feed back into the test.
    const float size = HasRoomFor(window, object().rect()->WorldBounds()) ? 1 : 0;
    const float step = CameraView::Main().orthographicSize * speed * Time::Delta() * transform().scale().x;
    const float easing = smooth * Time::Delta();
    anchor->SetPosition(Extensions::MoveValue(anchor->position(), transform().position(), step, easing));
    const Vec2 scale = Lerp(anchor->localScale(), Vec2(size), Clamp01(easing));
    // Lerp alone leaves a remainder: from 0.011 towards 0 at an easing of 0.16 it gives 0.00924,
    // which is snapped to 0.
    anchor->SetLocalScale(glm::all(glm::lessThan(glm::abs(scale - size), Vec2(kScaleSnap))) ? Vec2(size) : scale);
}

void ToastItemView::OnViewClose() {
    if (anchor) anchor->object().SetActive(false);
}

void ToastItemView::OnViewDestroyed() {
    if (anchor) anchor->object().SetParent(&object());
}

}  // namespace VSK
