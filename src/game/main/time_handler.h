#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/reactive/view.h"
#include "game/namespaces.h"
#include "utility/date_time.h"

namespace VSK {

/// Answers the time in UTC, or throws.
using TimeProvider = std::function<Task<DateTime>()>;

/// The three time services, at one host for all or at one each; with no host, the device's own clock.
std::vector<TimeProvider> MakeTimeProviders(std::span<const std::string> hosts, double timeoutSeconds);
/// The time under `key` in a service's answer; throws a JsonError for anything else, and for a time so late that the
/// game would run past the last one that a save holds.
DateTime ParseTimeAnswer(std::string_view body, std::string_view key);

/// The game's clock: the device's, less its difference from a time service, so that setting it earns nothing.
class TimeHandler {
public:
    explicit TimeHandler(std::vector<TimeProvider> timeProviders) : providers_(std::move(timeProviders)) {}

    State<bool> isSyncing;
    State<bool> isOffline;  ///< Every provider has failed in the synchronisation that is running.
    TimeSpan difference{};

    /// Tries for as long as it takes; three providers are asked in the order 0, 2, 1.
    Task<> Sync();
    /// Never later than a save holds.
    DateTime GetNow() const;

private:
    std::vector<TimeProvider> providers_;
    std::size_t counter_ = 0;
};

class TimeHandlerViewable final : public Viewable {
public:
    static void Describe(Type<TimeHandlerViewable>& type);

    explicit TimeHandlerViewable(TimeHandler& handler)
        : timeHandler(handler), isSyncing(handler.isSyncing), isOffline(handler.isOffline) {}

    TimeHandler& timeHandler;
    StateSelector<bool> isSyncing;
    StateSelector<bool> isOffline;
};

class TimeHandlerView final : public ViewOf<TimeHandlerViewable> {};

}  // namespace VSK
