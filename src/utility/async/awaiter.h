#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "utility/async/promise.h"

/// Turns a wait into a callback, on a hidden object that survives scene loads. Waits under way end with that object.
/// A task can `co_await` the engine's waits directly, and needs none of this.
class Awaiter final : public Engine::Component {
public:
    /// Made on first use, and again if it was destroyed.
    static Awaiter& instance();

    void AwaitYield(Engine::Wait yieldInstruction, std::function<void()> done);
};

namespace AwaiterExtensions {

/// Runs `action` at once, with the callback that completes the result.
Engine::Completion<int> CreateAwaiter(Engine::FunctionRef<void(std::function<void()>)> action);
/// A wait that starts now, whenever it is awaited.
Engine::Completion<int> GetAwaiter(Engine::Wait yieldInstruction);

/// Runs the promise's body at once.
template <class T>
Engine::Completion<T> GetAwaiter(const PromiseOf<T>& promise) {
    return promise.operator co_await();
}

}  // namespace AwaiterExtensions
