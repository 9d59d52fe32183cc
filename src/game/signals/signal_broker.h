#pragma once

#include <any>
#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <variant>

#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace VSK {

/// An event of the game. Each subclass is its own name, and is declared by the feature that raises it.
struct Signal {};

/// What listeners are filed under: a signal class, or a text.
class SignalName {
public:
    SignalName(const std::type_info& type) : name_(std::type_index(type)), type_(&type) {}
    SignalName(std::string key) : name_(std::move(key)) {}
    SignalName(const char* key) : name_(std::string(key)) {}

    bool useType() const { return type_ != nullptr; }
    /// Null for a text.
    const std::type_info* type() const { return type_; }
    /// Empty for a signal class.
    std::string key() const { return type_ ? std::string() : std::get<std::string>(name_); }
    std::string ToString() const { return type_ ? ClassName(*type_) : key(); }

    bool operator==(const SignalName& other) const { return name_ == other.name_; }
    bool operator<(const SignalName& other) const { return name_ < other.name_; }

private:
    std::variant<std::type_index, std::string> name_;
    const std::type_info* type_ = nullptr;
};

struct SignalParams {
    const SignalName& signalName;
    const Object* sender = nullptr;
    /// For a signal class, one pointer to the signal.
    std::span<const std::any> args;
};

using SingalAction = std::function<void(const SignalParams&)>;

class SignalBinder;

/// The event bus. Listeners run at once, in the order they first listened; one that is removed during a dispatch is
/// still called in it.
class SignalBroker final : public Object {
public:
    /// A new binder, whose listeners end with the scope.
    static SignalBinder& WithContext(Context& context);

    template <std::derived_from<Signal> T>
    static void Call(const Context& context, const T& signal, const Object* sender = nullptr) {
        if (auto* broker = context.Of<SignalBroker>()) broker->Call(signal, sender);
    }

    template <std::derived_from<Signal> T>
    void Call(const T& signal, const Object* sender = nullptr) {
        const std::any argument = &signal;
        Call(typeid(T), sender, {&argument, 1});
    }

    void Call(const SignalName& signalName, const Object* sender = nullptr, std::span<const std::any> args = {});

    /// Takes the place of what `key` listened with under that name before.
    void Listen(const void* key, const SignalName& signalName, SingalAction action);
    void Remove(const void* key, const SignalName& signalName);
    void RemoveKey(const void* key);
    void Clear();

private:
    struct SignalListener {
        struct Action {
            std::shared_ptr<std::shared_ptr<SingalAction>> current;
            Subscription subscription;
        };

        void Remove(const void* key);

        Event<const SignalParams&> event;
        std::map<const void*, Action> actions;
    };

    std::map<SignalName, SignalListener> listeners_;
};

/// Ties listeners to a scope. It holds one listener per signal; listening to the same one again replaces it.
class SignalBinder final : public Object, public IWithContextDispose {
public:
    explicit SignalBinder(SignalBroker& broker) : broker_(broker) {}

    template <std::derived_from<Signal> T>
    SignalBinder& Listen(std::function<void(const T&)> action) {
        return Listen(typeid(T), [action = std::move(action)](const SignalParams& params) {
            action(*std::any_cast<const T*>(params.args.front()));
        });
    }

    SignalBinder& Listen(const SignalName& signalName, SingalAction action);

    template <std::derived_from<Signal> T>
    void Call(const T& signal) {
        broker_.Call(signal, this);
    }
    void Call(const SignalName& signalName, std::span<const std::any> args) { broker_.Call(signalName, this, args); }

    void OnContextDispose() override { broker_.RemoveKey(this); }

private:
    SignalBroker& broker_;
};

}  // namespace VSK
