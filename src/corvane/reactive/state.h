#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/type_info.h"

namespace Corvane::inline Reactive {

class StateBase;

/// Put on every described field that is a state, so that a view model can list its states.
struct StateField : Engine::Mark {
    template <class V>
    StateField For() const {
        StateField mark;
        mark.get = [](void* field) -> StateBase& { return *static_cast<V*>(field); };
        return mark;
    }

    StateBase& (*get)(void* field) = nullptr;
};

/// Something observable, whatever it holds.
class StateBase {
public:
    using FieldMark = StateField;

    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase() = default;

    /// Keeps back the notifications of a state while it lives, and then gives one if there was any: for a change made
    /// of many steps, whose listeners need see only the end.
    class [[nodiscard]] Held {
    public:
        explicit Held(StateBase& state) : state_(state), outer_(std::exchange(state.held_, true)) {}
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() {
            state_.held_ = outer_;
            if (!outer_ && std::exchange(state_.missed_, false)) state_.onChanged.Raise();
        }

    private:
        StateBase& state_;
        bool outer_;
    };

    /// Notifies the listeners; for an owner that changed the held value in place.
    virtual void Changed() {
        if (held_) {
            missed_ = true;
            return;
        }
        onChanged.Raise();
    }
    /// `void` for a selector.
    virtual const std::type_info& GetDeclaredType() const { return typeid(void); }

    Held Hold() { return Held(*this); }

    mutable Engine::Event<> onChanged;

private:
    bool held_ = false;
    bool missed_ = false;
};

/// Values that are compared by identity: raw, shared and weak links to an object.
template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& link) {
    { link.get() } -> std::convertible_to<const void*>;
    link.operator->();
};

/// An observable value. Every write notifies, but for a pointer written with the object it already points to.
template <class T>
class State : public StateBase {
public:
    using Value = T;

    State() = default;
    explicit State(T defaultValue) : value_(std::move(defaultValue)) {}

    const T& value() const { return value_; }
    operator const T&() const { return value_; }

    void SetValue(T value) {
        if constexpr (PointerLike<T>) {
            if (value == value_) return;
        }
        // The old value lasts until the listeners have run, since they may still be showing it.
        std::swap(value_, value);
        Changed();
    }

    void operator+=(T amount)
        requires std::is_arithmetic_v<T>
    {
        SetValue(value_ + amount);
    }

    void operator-=(T amount)
        requires std::is_arithmetic_v<T>
    {
        SetValue(value_ - amount);
    }

    const std::type_info& GetDeclaredType() const override { return typeid(T); }

protected:
    T value_{};
};

/// The part of StateSelector that does not depend on its value.
class StateSelectorBase : public StateBase {
public:
    void Changed() override;

    /// Neither recomputes nor notifies.
    template <std::derived_from<StateBase>... States>
    void SetDependencies(const States&... dependencies) {
        Dispose();
        (AddDependency(dependencies), ...);
    }
    void AddDependency(const StateBase& dependency);
    /// Stops following the dependencies, as destruction does.
    void Dispose() { dependencies_.clear(); }

protected:
    mutable bool dirty_ = true;

private:
    std::vector<Engine::Subscription> dependencies_;
};

/// A value derived from other states: it notifies when they do, and is computed only when it is next read.
template <class T>
class StateSelector final : public StateSelectorBase {
public:
    using Value = T;

    /// Reads as `T{}` until Create.
    StateSelector() = default;

    template <std::derived_from<StateBase>... States>
    explicit StateSelector(std::function<T()> selector, const States&... dependencies) {
        Create(std::move(selector), dependencies...);
    }

    /// Mirrors a state, which must outlast the reads.
    explicit StateSelector(const State<T>& state) { SetTarget(state); }
    /// Mirrors another selector. A template, so that it is not a copy constructor.
    template <std::same_as<StateSelector> Source>
    explicit StateSelector(Source& source) {
        SetTarget(source);
    }

    template <std::derived_from<StateBase>... States>
    void Create(std::function<T()> selector, const States&... dependencies) {
        selector_ = std::move(selector);
        dirty_ = true;
        SetDependencies(dependencies...);
    }

    template <std::derived_from<StateBase> Source>
    void SetTarget(const Source& state) {
        Create([&state]() -> T { return state.value(); }, state);
    }

    const T& value() const {
        if (std::exchange(dirty_, false) && selector_) selectorValue_ = selector_();
        return selectorValue_;
    }
    operator const T&() const { return value(); }

    /// What was last computed; inside the selector's own function, its previous answer.
    const T& selectorValue() const { return selectorValue_; }

private:
    std::function<T()> selector_;
    mutable T selectorValue_{};
};

/// The value of a state, or a plain value itself.
template <class V>
decltype(auto) CurrentValue(const V& field) {
    if constexpr (std::derived_from<V, StateBase>) {
        return field.value();
    } else {
        return field;
    }
}

}  // namespace Corvane::inline Reactive
