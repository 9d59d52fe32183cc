/*
 * Shows the state of something pressable through its squash and its grey look. A press plays
 * `Sink` and a release plays `SpringBack`; both run in the single `motion_`, so starting one
 * cancels the other. The grey look is brought up to date on enabling and on field changes, and
 * `ShowGreyed` remembers what to put back.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace Engine {

namespace {
constexpr Color kGreyTint{0.72f, 0.7f, 0.68f, 0.8f};
constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringSwings = 2;
}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
    type.Field("interactable", &Selectable::interactable_);
    type.Field("squash", &Selectable::squash);
    type.Field("disabledSprite", &Selectable::disabledSprite);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    OnFieldsChanged();
}

bool Selectable::AcceptsInput() const {
    // The walk starts at the object itself, so a CanvasGroup right on it counts as well.
    for (const SceneObject* each = &object(); each; each = each->parent()) {
        const auto* group = each->GetEnabledComponent<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable_;
}

void Selectable::OnFieldsChanged() {
    // While not live only the field changes; `OnHostEnable` shows it later.
    if (isLive()) ShowGreyed(!interactable_);
}

void Selectable::OnHostEnable() {
    if (auto* graphic = object().GetComponent<Graphic>()) graphic->raycastTarget = true;
    ShowGreyed(!interactable_);
}

void Selectable::OnHostDisable() {
    motion_.Cancel();
    // A motion cancelled halfway would leave the object squashed.
    ShowSquash(0);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (AcceptsInput() && squash > 0) Play(Sink());
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    motion_.Cancel();
    // Full size at once, so that a release at the very edge still lands on it.
    ShowSquash(0);
    if (AcceptsInput() && squash > 0 && !event.cancelled) Play(SpringBack());
}

void Selectable::ShowGreyed(bool greyed) {
    // Acts only on a change, because greying twice would save the grey look as the usual one.
    if (std::exchange(greyed_, greyed) == greyed) return;
    if (auto* image = object().GetComponent<Image>(); image && disabledSprite) {
        if (greyed) usualSprite_ = image->sprite;
        image->sprite = greyed ? disabledSprite : usualSprite_;
    } else if (auto* graphic = object().GetComponent<Graphic>()) {
        if (greyed) usualColor_ = graphic->color;
        graphic->color = greyed ? usualColor_ * kGreyTint : usualColor_;
    }
}

void Selectable::ShowSquash(float amount) {
    // Height loses the full part and width half of it: 0.08 at amount 1 gives (0.96, 0.92). A
    // negative amount stretches instead.
    object().rect()->SetSquash(Vec2(1) - Vec2(0.5f, 1) * squash * amount);
}

void Selectable::Play(Task<> motion) {
    motion_.Cancel();
    motion_ = StartTask(std::move(motion));
}

Task<> Selectable::Sink() {
    for (float t = 0; t < 1;) {
        t = Clamp01(t + Time::UnscaledDelta() / kSinkSeconds);
        ShowSquash(t);
        co_await NextFrame();
    }
}

Task<> Selectable::SpringBack() {
    for (float t = 0; t < 1;) {
        // Waits first, so the full size set on release stands until the next frame.
        co_await NextFrame();
        t = Clamp01(t + Time::UnscaledDelta() / kSpringSeconds);
        // Swings past full size and back while fading: the amount is -0.75 at t = 0.25 and 0.25 at
        // t = 0.75. The last factor makes it end at 0.
        ShowSquash(-std::sin(t * kSpringSwings * kPi) * (1 - t));
    }
}

}  // namespace Engine
