/*
 * Passes a dependency's notification on through the selector, marking it stale first so that
 * listeners read a fresh value.
 */
#include "corvane/reactive/state.h"

namespace Corvane::inline Reactive {

void StateSelectorBase::Changed() {
    dirty_ = true;
    StateBase::Changed();
}

void StateSelectorBase::AddDependency(const StateBase& dependency) {
    dependencies_.push_back(dependency.onChanged.Subscribe([this] { Changed(); }));
}

}  // namespace Corvane::inline Reactive
