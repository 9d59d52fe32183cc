/*
 * Shows a toggle by switching between two objects, and passes its interactable state on to a
 * Selectable.
 */
#include "corvane/adaptors/simple_toggle_adapter.h"

#include "engine/scene/scene_object.h"

namespace Corvane::inline UI {

void SimpleToggleAdapter::Describe(Engine::Type<SimpleToggleAdapter>& type) {
    type.Base<ToggleAdapter>();
    type.Field("off", &SimpleToggleAdapter::off, Engine::Required{});
    type.Field("on", &SimpleToggleAdapter::on, Engine::Required{});
    type.Field("selectable", &SimpleToggleAdapter::selectable);
}

void SimpleToggleAdapter::UpdateView() {
    // The two calls take opposite states, so one object shows at a time. All three pointers must
    // be set by now.
    on->SetActive(value);
    off->SetActive(!value);
    selectable->SetInteractable(interactable());
}

void SimpleToggleAdapter::OnEditorValidate() {
    if (!selectable) selectable = object().GetComponent<Engine::Selectable>();
    Require(selectable, "selectable");
}

}  // namespace Corvane::inline UI
