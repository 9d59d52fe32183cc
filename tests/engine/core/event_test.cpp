/*
 * Checks what listeners and subscriptions may do to an event while it is being raised.
 */
#include "engine/core/event.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Reset during a dispatch takes effect from the next one, and so does Subscribe: the first Raise
// gives "ab", the second "ac".
TEST(Event, ADispatchReachesExactlyTheListenersItBeganWith) {
    Event<> event;
    std::string calls;
    Subscription second;
    Subscription late;
    const Subscription first = event.Subscribe([&] {
        calls += 'a';
        second.Reset();
        if (!late) late = event.Subscribe([&] { calls += 'c'; });
    });
    second = event.Subscribe([&] { calls += 'b'; });

    event.Raise();
    event.Raise();

    EXPECT_EQ(calls, "abac");
}

TEST(Event, AListenerWhoseOwnerIsFreedIsNotCalledEvenInTheRunningDispatch) {
    Event<int> event;
    std::optional<Subscription> doomed;
    event.AddListener([&](int) { doomed.reset(); });
    // Destroying the Subscription, unlike calling Reset on it, silences the listener at once.
    doomed = event.Subscribe([](int) { FAIL(); });

    event.Raise(1);
}

TEST(Event, EitherSideMayGoFirst) {
    const std::size_t before = Subscription::LiveCount();
    auto event = std::make_unique<Event<>>();
    {
        const Subscription brief = event->Subscribe([] { FAIL(); });
    }
    const Subscription lasting = event->Subscribe([&] { event.reset(); });

    event->Raise();

    EXPECT_FALSE(lasting);
    // The handle named lasting still exists here, so the count covers live connections and not
    // handles.
    EXPECT_EQ(Subscription::LiveCount(), before);
}

}  // namespace
}  // namespace Engine
