/*
 * Tells a tap from a long press or a drag. OnPointerDown notes when and where the press began, and
 * OnPointerClick measures against that and passes a real tap to OnClick.
 */
#include "corvane/adaptors/button_helper.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"

namespace Corvane::inline UI {

void ButtonHelper::Describe(Engine::Type<ButtonHelper>& type) {
    type.Base<Component>();
    type.Field("onClick", &ButtonHelper::onClick);
    type.Field("MAX_TIME", &ButtonHelper::MAX_TIME);
    type.Field("MAX_DISTANCE", &ButtonHelper::MAX_DISTANCE);
}

void ButtonHelper::OnClick() const {
    const auto* selectable = object().GetComponent<Engine::Selectable>();
    if (!selectable || selectable->interactable()) onClick.Raise();
}

void ButtonHelper::OnPointerClick(const Engine::PointerEvent& event) {
    // Each press serves one click at most, and a click without a press is ignored.
    if (!std::exchange(isDown_, false)) return;
    // Both directions are measured in screen widths: on a screen 1080 pixels wide, the default
    // limit of 0.05 is 54 pixels.
    const float travelled = glm::distance(downPosition_, event.position) / static_cast<float>(Engine::Screen::Size().x);
    if (Engine::Time::Now() < downTime_ + MAX_TIME && travelled < MAX_DISTANCE) OnClick();
}

void ButtonHelper::OnPointerDown(const Engine::PointerEvent& event) {
    downTime_ = Engine::Time::Now();
    downPosition_ = event.position;
    isDown_ = true;
}

void ButtonHelper::Register(std::function<void()> action) {
    // Its own event, with the one action whoever binds it gives, which holds its target by Handle.
    onClick.RemoveAllListeners();
    onClick.AddListener(std::move(action));
}

}  // namespace Corvane::inline UI
