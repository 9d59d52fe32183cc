/*
 * Parks suspended tasks and resumes them when the frame reaches the right point. Add sorts each
 * wait into the end-of-frame list or the list that ResumeDueWaits polls, and objects handed to
 * ReleaseAtEndOfFrame stay alive until Release. All of them reach the one scheduler through a
 * global pointer, set while it exists.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "platform/log.h"

namespace Engine {

namespace {
Scheduler* currentScheduler = nullptr;

/// Frame times add up with rounding errors, which must not make a wait a frame late.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Scheduler::Scheduler() {
    if (currentScheduler) throw std::logic_error("Only one stage can run at a time");
    currentScheduler = this;
}

Scheduler::~Scheduler() {
    // Comes before the pointer is cleared, so destructors run here can still hand over objects.
    Release();
    currentScheduler = nullptr;
}

Scheduler& Scheduler::Current() {
    if (!currentScheduler) throw std::logic_error("A task cannot wait without a stage");
    return *currentScheduler;
}

void Scheduler::Add(const Wait& wait, Detail::Continuation continuation) {
    if (wait.kind_ == Wait::Kind::EndOfFrame) {
        endOfFrame_.push_back(std::move(continuation));
        return;
    }
    const double now = wait.kind_ == Wait::Kind::ScaledTime ? Time::Now() : Time::UnscaledNow();
    waits_.push_back({std::move(continuation), &wait, now + wait.seconds_ - kTimeTolerance, Time::FrameCount()});
}

bool Scheduler::IsDue(const Pending& pending) {
    switch (pending.wait->kind_) {
        case Wait::Kind::ScaledTime:
            // A timed wait is not due in the frame that added it, even for zero seconds, and a
            // scaled one holds while time stands still.
            return pending.frame != Time::FrameCount() && Time::Scale() > 0 && Time::Now() >= pending.due;
        case Wait::Kind::UnscaledTime:
            return pending.frame != Time::FrameCount() && Time::UnscaledNow() >= pending.due;
        default:
            return pending.wait->condition_();
    }
}

void Scheduler::ResumeDueWaits() {
    // The count is fixed first, so waits added by resumed tasks are left for the next call.
    for (std::size_t i = 0, count = waits_.size(); i < count; ++i) {
        if (waits_[i].continuation.cancelled()) continue;
        try {
            // The continuation leaves its slot before it runs, since the task may add waits and so
            // move the vector's elements.
            if (IsDue(waits_[i])) std::exchange(waits_[i].continuation, {}).Resume();
        } catch (const std::exception& error) {
            Platform::Log::Error("The condition of a wait failed: {}", error.what());
            waits_[i].continuation = {};
        }
    }
    std::erase_if(waits_, [](const Pending& pending) { return pending.continuation.cancelled(); });
    ResumeQueued();
}

void Scheduler::ResumeQueued() {
    // Indexed, since a resumed task may queue more.
    for (std::size_t i = 0; i < queued_.size(); ++i) std::exchange(queued_[i], {}).Resume();
    queued_.clear();
}

void Scheduler::ResumeEndOfFrameWaits() {
    // A task that waits again for the end of the frame lands beyond `count` and is kept for the
    // next call.
    const auto count = std::ssize(endOfFrame_);
    for (std::ptrdiff_t i = 0; i < count; ++i) std::exchange(endOfFrame_[i], {}).Resume();
    endOfFrame_.erase(endOfFrame_.begin(), endOfFrame_.begin() + count);
}

void Scheduler::Release() {
    // Indexed, since a destructor may hand over more.
    for (std::size_t i = 0; i < released_.size(); ++i) std::exchange(released_[i], {}).reset();
    released_.clear();
}

void ReleaseAtEndOfFrame(std::shared_ptr<const void> object) {
    if (currentScheduler && object) currentScheduler->released_.push_back(std::move(object));
}

}  // namespace Engine
