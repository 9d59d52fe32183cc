#pragma once

#include <functional>

namespace Platform {

/// SIGINT and SIGTERM ask for an orderly quit instead of ending the process, even where the parent left them ignored
/// or blocked. One that comes before anyone listens waits for the first listener, so none is lost.
class QuitSignals {
public:
    /// From the first call on, which main makes before anything else; later calls do nothing.
    static void Catch();
    /// Calls `onQuit` once for each request, on a thread of its own, and at once for one that is waiting. Null stops
    /// it; it is not called after that returns.
    static void Forward(std::function<void()> onQuit);
};

}  // namespace Platform
