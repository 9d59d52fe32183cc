#pragma once

#include <exception>
#include <functional>

#include "engine/core/task.h"

/// A recipe for a value that comes by callback: every `co_await` runs the body again. The body must call one of its two
/// functions, once; the awaiting task goes on later in the frame, never inside that call.
template <class T>
class PromiseOf {
public:
    using Resolve = std::function<void(T)>;
    using Reject = std::function<void(std::exception_ptr)>;

    explicit PromiseOf(std::function<void(Resolve, Reject)> recipe) : body(std::move(recipe)) {}
    explicit PromiseOf(std::function<void(Resolve)> recipe)
        : body([recipe = std::move(recipe)](Resolve resolve, const Reject&) { recipe(std::move(resolve)); }) {}

    Engine::Completion<T> operator co_await() const {
        const Engine::Completion<T> source;
        body([source](T value) { source.Complete(std::move(value)); },
             [source](std::exception_ptr error) { source.Fail(std::move(error)); });
        return source;
    }

    std::function<void(Resolve, Reject)> body;
};

/// A promise without a value.
class Promise final : public PromiseOf<int> {
public:
    using Done = std::function<void()>;

    explicit Promise(const std::function<void(Done, Reject)>& recipe)
        : PromiseOf(
              [recipe](const Resolve& resolve, const Reject& reject) { recipe([resolve] { resolve(0); }, reject); }) {}
    explicit Promise(const std::function<void(Done)>& recipe)
        : Promise([recipe](const Done& done, const Reject&) { recipe(done); }) {}
};
