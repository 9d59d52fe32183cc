#include "corvane/adaptors/simple_toggle_adapter.h"

#include "engine/scene/scene_object.h"

namespace Corvane::inline UI {

void SimpleToggleAdapter::Describe(Engine::Type<SimpleToggleAdapter>& type) {
    type.Base<ToggleAdapter>();
    type.Field("off", &SimpleToggleAdapter::off);
    type.Field("on", &SimpleToggleAdapter::on);
    type.Field("selectable", &SimpleToggleAdapter::selectable);
}

void SimpleToggleAdapter::UpdateView() {
    on->SetActive(value);
    off->SetActive(!value);
    selectable->SetInteractable(interactable());
}

void SimpleToggleAdapter::OnEditorValidate() {
    if (!selectable) selectable = object().GetComponent<Engine::Selectable>();
    Require(off, "off");
    Require(on, "on");
    Require(selectable, "selectable");
}

}  // namespace Corvane::inline UI
