/*
 * Connects a widget with its manager: LoadState brings the panel's state to the screen, and
 * Changed reports what the user did to it. Both depend on canEdit, which has to be asked again
 * when an edit starts or ends.
 */
#include "corvane/imui/view.h"

#include "corvane/imui/imui_manager.h"
#include "engine/ui/selectable.h"

namespace Corvane::ImUI {

void View::Describe(Engine::Type<View>& description) {
    description.Base<PoolObject>();
    description.Mark(Engine::NeedsRect{});
    description.Field("type", &View::type);
    description.Field("padding", &View::padding, Engine::Required{});
    description.Field("selectable", &View::selectable);
}

bool View::canEdit() {
    return manager && !state().disabled && (!manager->isEditing() || manager->editingView() == this);
}

void View::LoadState() {
    padding->SetOffsets({state().indent, padding->offsetMin().y}, padding->offsetMax());
    if (selectable) selectable->SetInteractable(canEdit());
    Show();
}

void View::Changed() {
    if (!canEdit()) return;
    // This mark makes the next build answer with the view's own state instead of overwriting it.
    changed = true;
    manager->Changed();
}

void View::StartEdit() {
    if (canEdit()) manager->StartEdit(*this);
}

void View::EndEdit() {
    if (manager) manager->EndEdit(*this);
}

void View::UseViewParams(ViewParams params) {
    // The old ones are cleared before the new ones apply, so they cannot undo what those set up.
    for (const auto& param : std::exchange(viewParams_, std::move(params))) param->Clear();
    for (const auto& param : viewParams_) {
        param->view = this;
        param->Apply();
    }
}

void View::OnHostDisable() {
    // A hidden widget never hears its release, and would keep all the others locked.
    if (manager) manager->AbandonEdit(*this);
}

void View::OnPooled() {
    // A mark left behind would make the next call that gets this view answer with the old state,
    // as if the user had just entered it.
    Used();
    UseViewParams({});
}

}  // namespace Corvane::ImUI
