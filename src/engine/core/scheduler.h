#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace Engine {

/// Holds what was put off until later in the frame: suspended tasks, and memory to release. The stage owns the one
/// that exists.
class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void ResumeDueWaits();
    void ResumeEndOfFrameWaits();
    void Release();

private:
    friend class Wait;
    friend class Detail::Continuation;
    friend void ReleaseAtEndOfFrame(std::shared_ptr<const void> object);

    struct Pending {
        Detail::Continuation continuation;
        const Wait* wait = nullptr;  ///< Lives in the suspended task, so it is valid until that is cancelled.
        double due = 0;
        std::uint64_t frame = 0;
    };

    static Scheduler& Current();
    static bool IsDue(const Pending& pending);
    void Add(const Wait& wait, Detail::Continuation continuation);
    void ResumeQueued();

    std::vector<Pending> waits_;
    std::vector<Detail::Continuation> endOfFrame_;
    std::vector<Detail::Continuation> queued_;
    std::vector<std::shared_ptr<const void>> released_;
};

/// Keeps an object's memory valid for the rest of the frame. Without a stage it is let go at once.
void ReleaseAtEndOfFrame(std::shared_ptr<const void> object);

}  // namespace Engine
