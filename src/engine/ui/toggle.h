#pragma once

#include "engine/scene/designer_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A switch that a tap flips.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    /// Shown in that state only; either may be left out.
    SceneObject* on = nullptr;
    SceneObject* off = nullptr;
    DesignerEvent<bool> onValueChanged;

    bool value() const { return value_; }
    void SetValue(bool value);
    void SetValueWithoutNotify(bool value);

    void OnHostEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool value_ = false;
};

}  // namespace Engine
