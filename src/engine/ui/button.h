#pragma once

#include "engine/scene/designer_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// Raises `onClick` when it is tapped while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    DesignerEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
