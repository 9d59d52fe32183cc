#include "game/dialogs/toaster_view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "utility/extensions.h"

namespace VSK {

void ToasterView::OnHostFrame() {
    if (isOpen()) viewable().Tick();
}

void ToastItemView::Describe(Type<ToastItemView>& type) {
    type.Base<ViewOf>();
    type.Field("text", &ToastItemView::text, Required{});
    type.Field("color", &ToastItemView::color);
    type.Field("anchor", &ToastItemView::anchor, Required{});
    type.Field("speed", &ToastItemView::speed);
    type.Field("smooth", &ToastItemView::smooth);
}

void ToastItemView::OnViewOpen() {
    anchor->object().SetParent(object().parent()->parent());
    anchor->object().SetActive(true);
    anchor->SetLocalScale(Vec2(0));
    StartTask(PlaceAfterLayout());
}

Task<> ToastItemView::PlaceAfterLayout() {
    co_await EndOfFrame();
    anchor->SetPosition(transform().position());
}

void ToastItemView::OnHostFrame() {
    if (!isOpen()) return;
    const ToastItemViewable& toast = viewable();
    const double duration = toast.closeAt - toast.startTime;
    text->SetText(toast.toastText);
    text->SetColor(color.Evaluate(duration > 0 ? static_cast<float>((Time::Now() - toast.startTime) / duration) : 1));

    const float step = CameraView::Main().orthographicSize * speed * Time::Delta() * transform().scale().x;
    const float easing = smooth * Time::Delta();
    anchor->SetPosition(Extensions::MoveValue(anchor->position(), transform().position(), step, easing));
    anchor->SetLocalScale(Lerp(anchor->localScale(), Vec2(1), Clamp01(easing)));
}

void ToastItemView::OnViewClose() {
    if (anchor) anchor->object().SetActive(false);
}

void ToastItemView::OnViewDestroyed() {
    if (anchor) anchor->object().SetParent(&object());
}

}  // namespace VSK
