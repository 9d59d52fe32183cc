/*
 * Runs coroutine tasks and stops them on cancellation. TaskOwner::Start wraps a task in a shared
 * Routine and resumes it until it suspends; a timed wait then gives the scheduler a Continuation,
 * which holds the coroutine handle and a weak reference to the Routine that was running. Resuming
 * goes back through Routine::Run, unless that Routine is gone or over, so the handle of a
 * destroyed frame is not resumed.
 */
#include "engine/core/task.h"

#include "engine/core/object.h"
#include "engine/core/scheduler.h"
#include "platform/log.h"

namespace Engine {

/// A started task, with the chain of tasks that it awaits.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    static inline Routine* running = nullptr;

    Routine(Task<> task, const Object* namedAfter) : task_(std::move(task)), namedAfter_(namedAfter) {}

    void Start() { Run(task_->frame_); }

    void Run(std::coroutine_handle<> at) {
        // A task may start another one, which nests here, so the outer Routine is put back for the
        // waits it makes afterwards.
        Routine* const outer = std::exchange(running, this);
        executing_ = true;
        at.resume();
        executing_ = false;
        running = outer;

        if (task_->frame_.done()) {
            Report(task_->frame_.promise().error);
            over_ = true;
        }
        if (over_) task_.reset();
    }

    void Cancel() {
        if (std::exchange(over_, true)) return;
        // The named object may be gone by the time a still executing task fails, so the log must
        // not ask for its name.
        namedAfter_ = nullptr;
        // A frame must not be destroyed while it executes; in that case Run destroys it once
        // resume() has returned.
        if (!executing_) task_.reset();
    }

    bool over() const { return over_; }

private:
    void Report(const std::exception_ptr& failure) const {
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Platform::Log::Error("{}: {}", namedAfter_ ? namedAfter_->ToString() : "A task failed", error.what());
        }
    }

    std::optional<Task<>> task_;
    const Object* namedAfter_;
    bool executing_ = false;
    bool over_ = false;
};

Detail::Continuation::Continuation(std::coroutine_handle<> at)
    : routine_(Routine::running->weak_from_this()), at_(at) {}

void Detail::Continuation::Resume() const {
    const auto routine = routine_.lock();
    if (routine && !routine->over()) routine->Run(at_);
}

void Detail::Continuation::Queue() const {
    if (!cancelled()) Scheduler::Current().queued_.push_back(*this);
}

bool Detail::Continuation::cancelled() const {
    const auto routine = routine_.lock();
    return !routine || routine->over();
}

void TaskHandle::Cancel() {
    if (const auto routine = routine_.lock()) routine->Cancel();
}

TaskHandle::operator bool() const {
    const auto routine = routine_.lock();
    return routine && !routine->over();
}

TaskOwner::~TaskOwner() {
    CancelAll();
}

TaskHandle TaskOwner::Start(Task<> task) {
    std::erase_if(routines_, [](const auto& routine) { return routine->over(); });
    const auto routine = std::make_shared<Routine>(std::move(task), namedAfter_);
    routines_.push_back(routine);
    // The local pointer keeps the Routine alive here even if the task makes this owner cancel
    // everything and drop its list.
    routine->Start();

    TaskHandle handle;
    handle.routine_ = routine;
    return handle;
}

void TaskOwner::CancelAll() {
    // The list is emptied first, so destructors run by a dying frame can call this owner without
    // disturbing the loop.
    for (const auto& routine : std::exchange(routines_, {})) routine->Cancel();
}

void Wait::await_suspend(std::coroutine_handle<> at) {
    Scheduler::Current().Add(*this, Detail::Continuation(at));
}

}  // namespace Engine
