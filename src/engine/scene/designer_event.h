#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/value_traits.h"

namespace Engine {

/// The calls that content wires to an event: a list of `{target: Tree, call: TreeWobble.TriggerWobble, with: 2}`.
/// `target` defaults to the event's own object, and a call without a class goes to the scene object itself.
class WiredCalls {
public:
    void Read(const DataNode& node, ReadContext& context);
    void CopyFrom(const WiredCalls& original, const ObjectMap& copies);
    void Run() const;
    bool empty() const { return calls_.empty(); }

private:
    struct Call {
        Handle<Object> target;
        const MethodInfo* method = nullptr;
        std::shared_ptr<void> argument;
    };

    std::vector<Call> calls_;
};

/// An event that content can wire calls to; they run before the listeners added by code.
template <class... Args>
class DesignerEvent : private Event<Args...> {
public:
    using Event<Args...>::AddListener;
    using Event<Args...>::RemoveAllListeners;
    using Event<Args...>::Subscribe;

    WiredCalls wired;

    /// Whether raising it would do anything.
    bool HasListeners() const { return !wired.empty() || Event<Args...>::HasListeners(); }

    void Raise(Args... args) const {
        wired.Run();
        Event<Args...>::Raise(args...);
    }
};

template <class... Args>
struct ValueTraits<DesignerEvent<Args...>> {
    static void Read(DesignerEvent<Args...>& event, const DataNode& node, ReadContext& context) {
        event.wired.Read(node, context);
    }
    static void Copy(DesignerEvent<Args...>& to, const DesignerEvent<Args...>& from, const ObjectMap& copies) {
        to.wired.CopyFrom(from.wired, copies);
    }
};

}  // namespace Engine
