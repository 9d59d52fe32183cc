#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/state.h"
#include "engine/core/type.h"

namespace Corvane::inline Reactive {

class IViewable {
public:
    virtual ~IViewable() = default;
    /// Appends the states that a view of this view model follows.
    virtual void GetStates(std::vector<StateBase*>& states) = 0;
};

/// Lets a list match a new view model to the entry of an older one.
class IViewableKey {
public:
    virtual ~IViewableKey() = default;
    virtual const void* key() const = 0;
};

/// A view model: states and operations, with no knowledge of the scene. It is owned by `shared_ptr`, and its views
/// follow the states that its description lists.
class Viewable : public Engine::Object, public IViewable, public std::enable_shared_from_this<Viewable> {
public:
    static void Describe(Engine::Type<Viewable>& type);

    static void GetStates(Engine::Object& target, std::vector<StateBase*>& states);
    void GetStates(std::vector<StateBase*>& states) override { GetStates(*this, states); }
};

/// Another owner of a view model or a thing that is already shared.
template <class T>
std::shared_ptr<T> Share(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace Corvane::inline Reactive
