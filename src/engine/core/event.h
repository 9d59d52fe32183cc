#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/function_ref.h"

namespace Engine {

class ListenerList;

/// Keeps a listener attached to an Event for as long as it lives, whichever of the two goes first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    /// The listener is never called again, since whatever it captured may be going away too.
    ~Subscription();

    /// Detaches the listener. A dispatch that is already under way still reaches it.
    void Reset();
    explicit operator bool() const;

    /// The number of listeners attached to all events; for leak checks.
    static std::size_t LiveCount();

private:
    friend class EventBase;

    Subscription(std::weak_ptr<ListenerList> list, std::size_t id) : list_(std::move(list)), id_(id) {}
    void Detach(bool finishDispatch);

    std::weak_ptr<ListenerList> list_;
    std::size_t id_ = 0;
};

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    struct Listener {
        virtual ~Listener() = default;
    };

    EventBase();
    EventBase(const EventBase&) = delete;
    EventBase(EventBase&&) noexcept;
    EventBase& operator=(const EventBase&) = delete;
    EventBase& operator=(EventBase&&) noexcept;
    ~EventBase();

    void RemoveAllListeners();
    bool HasListeners() const;

protected:
    std::size_t Attach(std::unique_ptr<Listener> listener);
    Subscription SubscriptionOf(std::size_t id) { return {list_, id}; }
    void Dispatch(FunctionRef<void(Listener&)> call) const;

private:
    std::shared_ptr<ListenerList> list_;
};

/// Calls its listeners in the order they came. Raising allocates nothing, may nest, and reaches exactly the listeners
/// that were attached when it began.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Subscribe(Callback callback) { return SubscriptionOf(Attach(Wrap(std::move(callback)))); }

    /// Attaches a listener for the event's whole life: only for one that lives at least as long, such as its owner.
    void AddListener(Callback callback) { Attach(Wrap(std::move(callback))); }

    void Raise(Args... args) const {
        Dispatch([&](Listener& listener) { static_cast<TypedListener&>(listener).callback(args...); });
    }

private:
    struct TypedListener final : Listener {
        explicit TypedListener(Callback function) : callback(std::move(function)) {}
        Callback callback;
    };

    static std::unique_ptr<Listener> Wrap(Callback callback) {
        return std::make_unique<TypedListener>(std::move(callback));
    }
};

extern template class Event<>;

}  // namespace Engine
