/*
 * Marks scene objects that hints can point at, and those that a hint's message may cover. Targets
 * that come or go set a shared flag, which makes the hint view search the scene again.
 */
#include "game/cuelet/cuelet_target.h"

#include "engine/ui/canvas.h"
#include "game/cuelet/cuelet_view.h"
#include "game/scenario/scenario_target.h"

namespace VSK {

void CueletTarget::Describe(Type<CueletTarget>& type) {
    type.Base<Component>();
    type.Field("key", &CueletTarget::key);
    type.Field("data", &CueletTarget::data);
}

void CueletTarget::BringToTop() {
    // Keeps a canvas that is already there, so raising twice adds only one.
    if (!canvas) canvas = &AddRaisedCanvas(object());
}

void CueletTarget::BringToBack() {
    // The handle is emptied before the canvas is removed, so a second call does nothing.
    if (const auto added = std::exchange(canvas, {})) added->Remove();
}

void CueletTarget::OnHostEnable() {
    CueletManagerView::dirtyTargets = true;
}

void CueletTarget::OnHostDisable() {
    CueletManagerView::dirtyTargets = true;
}

void CueletTarget::OnEditorValidate() {
    // A `data` set by hand is kept; the search runs only when there is none.
    const View* view = data ? nullptr : object().GetComponentInParent<View>();
    if (view) data = &view->object();
}

void Passerby::Describe(Type<Passerby>& type) {
    type.Base<Component>();
    type.Field("passing", &Passerby::passing);
}

// Starts at the object itself and goes up to the root. A marker with `passing` off does not end
// the search, so a passing ancestor still counts.
bool Passerby::IsPassing(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->parent()) {
        if (const auto* passer = each->GetComponent<Passerby>(); passer && passer->passing) return true;
    }
    return false;
}

}  // namespace VSK
