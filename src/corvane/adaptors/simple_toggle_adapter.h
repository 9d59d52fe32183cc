#pragma once

#include "corvane/ui/ui_adapter.h"
#include "engine/ui/selectable.h"

namespace Corvane::inline UI {

/// A toggle made of two objects, one for each state. A tap flips it, interactable or not.
class SimpleToggleAdapter final : public ToggleAdapter, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Type<SimpleToggleAdapter>& type);

    Engine::SceneObject* off = nullptr;
    Engine::SceneObject* on = nullptr;
    /// Shows `interactable`; defaults to the one on the same object.
    Engine::Selectable* selectable = nullptr;

    void UpdateView() override;
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { ValueChanged(!value); }

    void OnHostCreate() override { UpdateView(); }
    void OnEditorValidate() override;
};

}  // namespace Corvane::inline UI
