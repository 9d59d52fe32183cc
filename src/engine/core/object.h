#pragma once

#include <concepts>
#include <memory>
#include <string>

namespace Engine {

template <class T>
class Type;

/// The base of everything that has an identity: it can be described, and a Handle can tell when it is gone.
class Object {
public:
    static void Describe(Type<Object>&) {}

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How the log names this object; its class name unless overridden.
    virtual std::string ToString() const;

protected:
    /// Makes every Handle to this object test false, ahead of the release of its memory.
    void ExpireHandles();

private:
    template <class>
    friend class Handle;

    const std::shared_ptr<bool>& LifeToken() const;

    mutable std::shared_ptr<bool> alive_;
    bool expired_ = false;
};

/// A link that does not own its target and tests false once the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), alive_(static_cast<const Object&>(target).LifeToken()) {}
    Handle(T* target) {
        if (target) *this = Handle(*target);
    }

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace Engine
