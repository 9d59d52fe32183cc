#pragma once

#include <functional>

#include "engine/core/task.h"

/// Of a burst of requests, runs only the last. A request that is still waiting ends with the debouncer.
class Debouncer {
public:
    /// Runs `call` after `time` seconds of engine time, unless another request comes first.
    void Do(double time, std::function<void()> call) { tasks_.Start(Run(++debounceIndex_, time, std::move(call))); }

private:
    Engine::Task<> Run(unsigned request, double time, std::function<void()> call) {
        co_await Engine::Seconds(time);
        if (request == debounceIndex_) call();
    }

    unsigned debounceIndex_ = 0;
    Engine::TaskOwner tasks_;
};
