/*
 * A tap is dropped unless the widget accepts input at that moment; otherwise the listeners of
 * onClick run at once.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) onClick.Raise();
}

}  // namespace Engine
