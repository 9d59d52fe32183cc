/*
 * Flips a stored bool on a click and shows one of two scene objects to match. SetValue raises
 * onValueChanged only on a real change, while SetValueWithoutNotify writes and redraws in silence,
 * so code can mirror a state without echoing it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("on", &Toggle::on);
    type.Field("off", &Toggle::off);
    type.Field("value", &Toggle::value_);
    type.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetValue(bool value) {
    if (value == value_) return;
    SetValueWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetValueWithoutNotify(bool value) {
    value_ = value;
    if (on) on->SetActive(value);
    if (off) off->SetActive(!value);
}

void Toggle::OnHostEnable() {
    Selectable::OnHostEnable();
    // Content fills value_ without going through a setter, so writing it back onto itself brings
    // both objects into line.
    SetValueWithoutNotify(value_);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) SetValue(!value_);
}

}  // namespace Engine
