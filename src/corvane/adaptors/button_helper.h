#pragma once

#include "corvane/binding/member.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/pointer_events.h"

namespace Corvane::inline UI {

/// A button that answers only to short, still taps.
class ButtonHelper final : public Engine::Component,
                           public Engine::IPointerClickHandler,
                           public Engine::IPointerDownHandler,
                           public IMemberButton {
public:
    static void Describe(Engine::Type<ButtonHelper>& type);

    Engine::DesignerEvent<> onClick;
    float MAX_TIME = 0.3f;       ///< In seconds.
    float MAX_DISTANCE = 0.05f;  ///< In screen widths.

    /// Raises `onClick`, unless the object has a selectable that is not interactable.
    void OnClick() const;

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    /// Takes the place of every listener that code added before.
    void Register(std::function<void()> action) override;

private:
    double downTime_ = 0;
    Engine::Vec2 downPosition_{0};
    bool isDown_ = false;
};

}  // namespace Corvane::inline UI
