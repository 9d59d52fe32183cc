/*
 * Keeps an event's listeners, calls them in the order they were attached, and lets them come and
 * go while a dispatch is running. EventBase creates a shared ListenerList on the first attach; a
 * Subscription holds a weak reference to it and an id. Removal first marks an entry as retired,
 * and Sweep erases it once no dispatch is under way. Destroying a Subscription bars further calls
 * at once, while Reset and RemoveAllListeners let a dispatch already begun still reach the
 * listener.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

namespace {
std::size_t liveListeners = 0;
}

/// The listeners of one event. Dispatches are numbered, and each listener knows the last one that may reach it, which
/// gives the effect of dispatching over a copy of the list without making one.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    // Retired entries have already left both counts, so only those still attached are subtracted.
    ~ListenerList() { liveListeners -= attached_; }

    std::size_t Attach(std::unique_ptr<EventBase::Listener> listener) {
        entries_.push_back({std::move(listener), ++lastId_});
        ++attached_;
        ++liveListeners;
        return lastId_;
    }

    void Detach(std::size_t id, bool finishDispatch) {
        // Ids only rise and erasing keeps the order, so the entries stay sorted by id.
        const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
        if (entry == entries_.end() || entry->id != id) return;
        // Dispatches count from 1, so 0 bars even the one running now.
        Retire(*entry, finishDispatch ? dispatches_ : 0);
        Sweep();
    }

    void DetachAll() {
        for (Entry& entry : entries_) Retire(entry, dispatches_);
        Sweep();
    }

    void Dispatch(FunctionRef<void(EventBase::Listener&)> call) {
        const DispatchGuard guard(*this);
        const std::uint64_t number = ++dispatches_;
        // The count is fixed first, so a listener attached by a call is not reached by this loop.
        // Indexing is needed because attaching may move the entries.
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (entries_[i].lastDispatch >= number) call(*entries_[i].listener);
        }
    }

    bool IsAttached(std::size_t id) const {
        const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
        return entry != entries_.end() && entry->id == id && entry->lastDispatch == kAttached;
    }

    bool empty() const { return attached_ == 0; }

private:
    static constexpr std::uint64_t kAttached = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        std::unique_ptr<EventBase::Listener> listener;
        std::size_t id = 0;
        std::uint64_t lastDispatch = kAttached;
    };

    struct DispatchGuard {
        explicit DispatchGuard(ListenerList& owner) : list(owner) { ++list.depth_; }
        ~DispatchGuard() {
            --list.depth_;
            list.Sweep();
        }
        ListenerList& list;
    };

    void Retire(Entry& entry, std::uint64_t lastDispatch) {
        if (entry.lastDispatch == kAttached) {
            --attached_;
            --liveListeners;
        }
        // The earlier limit wins: after RemoveAllListeners during dispatch 3, destroying the
        // subscription lowers the limit from 3 to 0 and cancels a call still to come.
        entry.lastDispatch = std::min(entry.lastDispatch, lastDispatch);
    }

    void Sweep() {
        // The surplus over attached_ is the retired entries. Each pass searches afresh, since
        // freeing a listener may detach others and change the list.
        while (depth_ == 0 && entries_.size() > attached_) {
            const auto retired =
                std::ranges::find_if(entries_, [](const Entry& entry) { return entry.lastDispatch != kAttached; });
            // Freed only once the list is whole again: what the listener captured may hold other subscriptions.
            const auto listener = std::move(retired->listener);
            entries_.erase(retired);
        }
    }

    std::vector<Entry> entries_;
    std::size_t attached_ = 0;
    std::size_t lastId_ = 0;
    std::uint64_t dispatches_ = 0;
    int depth_ = 0;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    Detach(false);
    list_ = std::move(other.list_);
    id_ = other.id_;
    return *this;
}

Subscription::~Subscription() {
    Detach(false);
}

void Subscription::Reset() {
    Detach(true);
}

void Subscription::Detach(bool finishDispatch) {
    // Clearing list_ first makes a second detach do nothing. The lock fails once the list is gone,
    // and otherwise keeps it alive while the listener is freed.
    if (const auto list = std::exchange(list_, {}).lock()) list->Detach(id_, finishDispatch);
}

Subscription::operator bool() const {
    const auto list = list_.lock();
    return list && list->IsAttached(id_);
}

std::size_t Subscription::LiveCount() {
    return liveListeners;
}

EventBase::EventBase() = default;
// Subscriptions refer to the list, not the event, so they still work after the move.
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase& EventBase::operator=(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

void EventBase::RemoveAllListeners() {
    if (const auto list = list_) list->DetachAll();
}

bool EventBase::HasListeners() const {
    return list_ && !list_->empty();
}

std::size_t EventBase::Attach(std::unique_ptr<Listener> listener) {
    if (!list_) list_ = std::make_shared<ListenerList>();
    return list_->Attach(std::move(listener));
}

void EventBase::Dispatch(FunctionRef<void(Listener&)> call) const {
    // The copy keeps the list alive should a listener destroy the event.
    if (const auto list = list_) list->Dispatch(call);
}

template class Event<>;

}  // namespace Engine
