#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "corvane/binding/crew.h"
#include "corvane/reactive/viewable.h"
#include "engine/scene/scene_object.h"

namespace Corvane::inline Reactive {

class ViewLoader;

/// Shows one view model at a time. A change of any of its states marks the view dirty, and a dirty view renders once,
/// late in the frame.
class View : public Engine::Component {
public:
    static void Describe(Engine::Type<View>& type);

    Engine::Event<> onOpen;
    Engine::Event<> onClose;
    Engine::Event<> onRendered;
    CrewContainer crewContainer;

    virtual const Engine::TypeInfo& viewableType() const = 0;
    /// True for exactly `viewableType`, and not for its subclasses.
    bool CanOpen(const Viewable& viewable) const { return typeid(viewable) == viewableType().id; }

    /// Null while the view is closed.
    const std::shared_ptr<Viewable>& openViewable() const { return viewable_; }
    bool isOpen() const { return viewable_ != nullptr; }
    ViewLoader* attachedViewLoader() const;
    bool isViewActive() const { return spawned_; }
    bool dirty() const { return dirty_; }

    /// Closes what was open first. Nothing is rendered until the next render point.
    void OpenView(std::shared_ptr<Viewable> viewable, ViewLoader* viewLoader = nullptr);
    /// Through the loader that opened it, if one did.
    void CloseView();

    /// Opens the view model unless it is open already, then renders if dirty.
    void Render(const std::shared_ptr<Viewable>& viewable);
    /// At once, leaving `dirty` as it is. A closed view renders nothing.
    void Render();
    void ForceRender() { Render(); }
    void TryRender();
    void MarkDirty() { dirty_ = true; }

    void RegisterState(StateBase& state);
    void UnregisterState(StateBase& state);
    void RegisterViewable(IViewable& viewable);
    void UnregisterViewable(IViewable& viewable);

    void HandleCreate();
    void HandleSpawned();
    void HandleClose();

    void OnHostCreate() override { HandleCreate(); }
    void OnHostFirstFrame() override;
    void OnHostLateFrame() override { TryRender(); }
    void OnHostEnable() override;
    void OnHostDestroy() override;

protected:
    /// The view's own drawing, after its crew's.
    virtual void OnRender() {}
    virtual void OnViewCreated() {}
    virtual void OnViewSpawned() {}
    virtual void OnViewDestroyed() {}
    virtual void OnViewOpen() {}
    virtual void OnViewClose() {}

    /// Keeps a subscription until the open view model is closed.
    void WhileOpen(Engine::Subscription subscription) { whileOpen_.push_back(std::move(subscription)); }

    /// Throws while the view is closed.
    Viewable& RequireViewable() const;

private:
    struct FollowedState {
        const StateBase* state = nullptr;
        Engine::Subscription subscription;
    };

    Engine::Handle<Engine::Component> attachedViewLoader_;
    std::shared_ptr<Viewable> viewable_;
    std::vector<FollowedState> states_;
    std::vector<StateBase*> statesBuffer_;
    std::vector<Engine::Subscription> whileOpen_;
    bool dirty_ = false;
    bool started_ = false;
    bool created_ = false;
    bool spawned_ = false;
};

/// The view of the view-model class `T`, bound to `T`'s crew. `Base` lets a family of views share behaviour.
template <class T, std::derived_from<View> Base = View>
class ViewOf : public Base {
public:
    static void Describe(Engine::Type<ViewOf>& type) {
        type.template Base<Base>();
        type.Mark(CustomMemberBindingAttribute(&MemberBinder_CustomMemberBinding));
    }

    const Engine::TypeInfo& viewableType() const override { return Engine::TypeOf<T>(); }

    /// Only while the view is open.
    T& viewable() const { return static_cast<T&>(this->RequireViewable()); }

    static void MemberBinder_CustomMemberBinding(MemberBindData& bindData) {
        CrewContainer::CustomMemberBinding(bindData, Engine::TypeOf<T>());
    }

    /// Describing the view describes its view model, which therefore needs no registration of its own.
    template <class Derived>
    static void DescribeDerived(Engine::Type<Derived>& type) {
        Base::DescribeDerived(type);
        Engine::TypeOf<T>();
    }
};

}  // namespace Corvane::inline Reactive
