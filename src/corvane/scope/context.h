#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"

namespace Corvane {

class Context;

/// An object that is given a scope. The scope stays readable for as long as the object lives, disposed or not.
class IWithContext {
public:
    virtual ~IWithContext() = default;

    bool hasContext() const { return context_ != nullptr; }
    /// Throws before the object has been put into a scope.
    Context& context() const;

    virtual void OnContext() {}

private:
    friend class Context;

    Context* context_ = nullptr;
    /// While a scope is live it owns its contents; once it is disposed, they own it.
    std::shared_ptr<Context> disposedContext_;
};

/// An object that is told when the scope that holds it is disposed.
class IWithContextDispose {
public:
    virtual ~IWithContextDispose() = default;
    virtual void OnContextDispose() {}
};

/// A node of the scope tree, always owned by `shared_ptr`. It holds objects, child scopes, subscriptions and tasks,
/// and ends them all when it is disposed; their memory goes at the end of the frame.
class Context final : public std::enable_shared_from_this<Context> {
public:
    /// The new node can look up through `parent`, but is not one of its children.
    explicit Context(Context* parent = nullptr);
    Context(Context* parent, Engine::Object& content);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    Context* parent() const { return parent_; }
    bool disposed() const { return disposed_; }

    /// Gives an IWithContext this scope and runs its OnContext.
    template <std::derived_from<Engine::Object> T>
    std::shared_ptr<T> Put(std::shared_ptr<T> content) {
        PutObject(content);
        return content;
    }

    /// For an object that is owned elsewhere and outlasts the scope.
    template <std::derived_from<Engine::Object> T>
    T& Put(T& content) {
        PutObject({std::shared_ptr<void>(), &content});
        return content;
    }

    /// The first of this node's own contents that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& content : contents_) {
            if (auto* typed = dynamic_cast<T*>(content.get())) return typed;
        }
        return nullptr;
    }

    /// The nearest `T` from this node up to the root, or null.
    template <class T>
    T* Of() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->Of<T>();
    }

    /// The same, for what must be there; throws otherwise.
    template <class T>
    T& Require() const {
        T* found = Of<T>();
        if (!found) throw std::logic_error("No scope holds a " + Engine::ClassName(typeid(T)));
        return *found;
    }

    /// Makes a child scope.
    std::shared_ptr<Context> AppendToContext();

    /// Tells the contents, then disposes the children, then leaves the parent. It can still look up through it.
    void Dispose();

    /// Keeps a subscription until the scope is disposed.
    void Keep(Engine::Subscription subscription);
    /// Runs a task until it ends or the scope is disposed. On a disposed scope the task is dropped.
    Engine::TaskHandle StartTask(Engine::Task<> task);

    /// The number of scopes in memory; for leak checks.
    static std::size_t LiveCount();

private:
    void PutObject(std::shared_ptr<Engine::Object> content);
    void ReleaseContents();

    Context* parent_ = nullptr;
    /// Set only while the parent does not own this node.
    std::shared_ptr<Context> heldParent_;
    std::vector<std::shared_ptr<Context>> children_;
    std::vector<std::shared_ptr<Engine::Object>> contents_;
    std::vector<Engine::Subscription> subscriptions_;
    Engine::TaskOwner tasks_;
    bool disposed_ = false;
};

/// An object to stand in a scope.
class ContextContainer final : public Engine::Object, public IWithContext, public IWithContextDispose {};

struct WithContext {
    /// Puts the item into a new child scope of `parent`. Throws, changing nothing, if it has a scope already.
    template <std::derived_from<IWithContext> T>
    static Context& AppendToContext(const std::shared_ptr<T>& item, Context& parent) {
        const T& object = *item;
        if (object.hasContext()) throw std::logic_error(Engine::ClassName(typeid(object)) + " already has context");
        const auto scope = parent.AppendToContext();
        scope->Put(item);
        return *scope;
    }
};

}  // namespace Corvane
