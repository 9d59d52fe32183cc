#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class Object;
class Routine;

namespace Detail {

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

/// Where a suspended task goes on; does nothing once the task is cancelled.
class Continuation {
public:
    Continuation() = default;
    /// Must be called from inside a running task.
    explicit Continuation(std::coroutine_handle<> at);

    void Resume() const;
    /// Resumes in the frame's pass over due waits, never inside the caller.
    void Queue() const;
    bool cancelled() const;

private:
    std::weak_ptr<Routine> routine_;
    std::coroutine_handle<> at_;
};

}  // namespace Detail

/// A coroutine. It runs once it is awaited or given to a TaskOwner, takes its parameters by value, and is never a
/// capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*frame_.promise().result);
    }

private:
    friend class Routine;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started task, to cancel it or to ask whether it still runs.
class TaskHandle {
public:
    TaskHandle() = default;

    /// A task that cancels itself runs on to its next wait.
    void Cancel();
    explicit operator bool() const;

private:
    friend class TaskOwner;

    std::weak_ptr<Routine> routine_;
};

/// Runs tasks, and cancels them when it goes away. An exception out of a task is logged with the owner's name.
class TaskOwner {
public:
    explicit TaskOwner(const Object* namedAfter = nullptr) : namedAfter_(namedAfter) {}
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner();

    /// Runs the task at once, up to its first wait.
    TaskHandle Start(Task<> task);
    void CancelAll();

private:
    const Object* namedAfter_;
    std::vector<std::shared_ptr<Routine>> routines_;
};

/// Something a task can `co_await`; made by the functions below.
class Wait {
public:
    enum class Kind { ScaledTime, UnscaledTime, Condition, EndOfFrame };

    Wait(Kind kind, double seconds, std::function<bool()> condition = {})
        : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    void await_suspend(std::coroutine_handle<> at);
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    Kind kind_;
    double seconds_;
    std::function<bool()> condition_;
};

/// Engine time; never over in the frame in which it began.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}
inline Wait UnscaledSeconds(double seconds) {
    return {Wait::Kind::UnscaledTime, seconds};
}
inline Wait NextFrame() {
    return UnscaledSeconds(0);
}
/// After this frame is drawn; after the next one if this frame has ended already.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
/// Asked at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Joins a callback to a task: one side completes it, once, and the other awaits it. Copies share the outcome.
template <class T = std::monostate>
class Completion {
public:
    void Complete(T value = {}) const {
        Settle([&] { shared_->value.emplace(std::move(value)); });
    }
    void Fail(std::exception_ptr error) const {
        Settle([&] { shared_->error = std::move(error); });
    }
    bool done() const { return shared_->value || shared_->error; }

    bool await_ready() const { return done(); }
    void await_suspend(std::coroutine_handle<> at) const { shared_->waiting.emplace_back(at); }
    T await_resume() const {
        if (shared_->error) std::rethrow_exception(shared_->error);
        return *shared_->value;
    }

private:
    struct Shared {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<Detail::Continuation> waiting;
    };

    void Settle(auto store) const {
        if (done()) throw std::logic_error("A wait was completed twice");
        store();
        for (const auto& continuation : std::exchange(shared_->waiting, {})) continuation.Queue();
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace Engine
