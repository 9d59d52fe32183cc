/*
 * Lists an object's states by walking its described fields; a field without a StateField mark is
 * skipped, and the pointers collected own nothing.
 */
#include "corvane/reactive/viewable.h"

namespace Corvane::inline Reactive {

void Viewable::Describe(Engine::Type<Viewable>& type) {
    type.Base<Object>();
}

void Viewable::GetStates(Engine::Object& target, std::vector<StateBase*>& states) {
    for (const Engine::FieldInfo* field : Engine::TypeOf(target).fields()) {
        const auto* mark = field->GetMark<StateField>();
        if (mark) field->Read(target, [&](void* value) { states.push_back(&mark->get(value)); });
    }
}

}  // namespace Corvane::inline Reactive
