/*
 * Delivers signals by name to listeners that are filed under a key. A name has one event, and a
 * key has one subscription to it, whose slot holds the current action. A SignalBinder uses its own
 * address as the key and removes its listeners when its scope is disposed.
 */
#include "game/signals/signal_broker.h"

namespace VSK {

SignalBinder& SignalBroker::WithContext(Context& context) {
    if (context.disposed()) throw std::logic_error("A disposed scope cannot listen to signals");
    return *context.Put(std::make_shared<SignalBinder>(context.Require<SignalBroker>()));
}

void SignalBroker::Call(const SignalName& signalName, const Object* sender, std::span<const std::any> args) {
    // Uses find and not operator[], so raising a name without listeners adds no entry.
    const auto listener = listeners_.find(signalName);
    if (listener != listeners_.end()) listener->second.event.Raise({signalName, sender, args});
}

// Listening again swaps the action inside the slot and leaves the subscription alone, so the
// listener keeps its place in the order.
void SignalBroker::Listen(const void* key, const SignalName& signalName, SingalAction action) {
    SignalListener& listener = listeners_[signalName];
    auto& [current, subscription] = listener.actions[key];
    if (!current) {
        current = std::make_shared<std::shared_ptr<SingalAction>>();
        // The copy keeps an action alive while it replaces itself.
        subscription = listener.event.Subscribe(
            [slot = current](const SignalParams& params) { (*std::shared_ptr(*slot))(params); });
    }
    *current = std::make_shared<SingalAction>(std::move(action));
}

void SignalBroker::SignalListener::Remove(const void* key) {
    const auto action = actions.find(key);
    if (action == actions.end()) return;
    action->second.subscription.Reset();
    actions.erase(action);
}

void SignalBroker::Remove(const void* key, const SignalName& signalName) {
    if (const auto listener = listeners_.find(signalName); listener != listeners_.end()) listener->second.Remove(key);
}

void SignalBroker::RemoveKey(const void* key) {
    for (auto& [name, listener] : listeners_) listener.Remove(key);
}

void SignalBroker::Clear() {
    // Remove erases the entry, so the inner loop restarts from begin. The names stay in the map,
    // and with them an event that may be in the middle of a Raise.
    for (auto& [name, listener] : listeners_) {
        while (!listener.actions.empty()) listener.Remove(listener.actions.begin()->first);
    }
}

SignalBinder& SignalBinder::Listen(const SignalName& signalName, SingalAction action) {
    broker_.Listen(this, signalName, std::move(action));
    return *this;
}

}  // namespace VSK
