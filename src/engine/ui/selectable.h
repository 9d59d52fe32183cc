#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

class Sprite;

/// Something to press. It makes its own object's graphic take taps, squashes while held, and greys out while it is
/// not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    float squash = 0.08f;  ///< The part of its height it loses while held.
    /// Replaces the sprite of the object's image while not interactable; without one the graphic is tinted.
    const Sprite* disabledSprite = nullptr;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Interactable, and in no CanvasGroup that is not.
    bool AcceptsInput() const;

    void OnHostEnable() override;
    void OnHostDisable() override;
    void OnFieldsChanged() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ShowGreyed(bool greyed);
    void ShowSquash(float amount);
    void Play(Task<> motion);
    Task<> Sink();
    Task<> SpringBack();

    bool interactable_ = true;
    bool greyed_ = false;
    const Sprite* usualSprite_ = nullptr;
    Color usualColor_;
    TaskHandle motion_;
};

}  // namespace Engine
