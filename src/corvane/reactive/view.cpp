/*
 * Takes a view from opening through rendering to closing. OpenView follows the view model's states
 * and marks the view dirty; a change of a followed state marks it too, and TryRender turns the
 * mark into one Render. HandleClose undoes the opening and resets `spawned_`, so that a loader can
 * spawn the same view again.
 */
#include "corvane/reactive/view.h"

#include <algorithm>

#include "corvane/reactive/view_loader.h"
#include "engine/core/scheduler.h"

namespace Corvane::inline Reactive {

void View::Describe(Engine::Type<View>& type) {
    type.Base<Component>();
}

ViewLoader* View::attachedViewLoader() const {
    return static_cast<ViewLoader*>(attachedViewLoader_.get());
}

Viewable& View::RequireViewable() const {
    if (!viewable_) throw std::logic_error("The view shows no view model");
    return *viewable_;
}

void View::OpenView(std::shared_ptr<Viewable> viewable, ViewLoader* viewLoader) {
    if (viewable == viewable_) return;
    // Checked before the close, so that a view model of the wrong class leaves the open one in
    // place.
    if (viewable && !Engine::TypeOf(*viewable).Is(viewableType())) {
        throw std::invalid_argument(ToString() + " cannot show " + viewable->ToString());
    }
    if (viewable_) HandleClose();
    if (!viewable) return;

    // A view that is opened while hidden has not been bound yet, and would lose its first render.
    MemberBinder::Bind(object());
    attachedViewLoader_ = viewLoader;
    viewable_ = std::move(viewable);
    RegisterViewable(*viewable_);
    crewContainer.Open(*viewable_);
    onOpen.Raise();
    OnViewOpen();
    dirty_ = true;
}

void View::CloseView() {
    ViewLoader* loader = attachedViewLoader();
    loader ? loader->DoClose(*this) : HandleClose();
}

void View::Render(const std::shared_ptr<Viewable>& viewable) {
    OpenView(viewable);
    TryRender();
}

void View::Render() {
    if (!viewable_) return;
    crewContainer.Render(*viewable_);
    OnRender();
    onRendered.Raise();
}

void View::TryRender() {
    // The flag is cleared before rendering, so that a state changed by the render itself marks the
    // view dirty for the next one.
    if (std::exchange(dirty_, false)) Render();
}

void View::RegisterState(StateBase& state) {
    if (std::ranges::find(states_, &state, &FollowedState::state) != states_.end()) return;
    states_.push_back({&state, state.onChanged.Subscribe([this] { MarkDirty(); })});
}

void View::UnregisterState(StateBase& state) {
    std::erase_if(states_, [&](const FollowedState& followed) { return followed.state == &state; });
}

void View::RegisterViewable(IViewable& viewable) {
    statesBuffer_.clear();
    viewable.GetStates(statesBuffer_);
    for (StateBase* state : statesBuffer_) RegisterState(*state);
}

void View::UnregisterViewable(IViewable& viewable) {
    // The view model is asked again, so it has to list the same states as at the opening, or a
    // subscription would stay behind.
    statesBuffer_.clear();
    viewable.GetStates(statesBuffer_);
    for (StateBase* state : statesBuffer_) UnregisterState(*state);
}

void View::HandleCreate() {
    if (!std::exchange(created_, true)) OnViewCreated();
}

void View::HandleSpawned() {
    if (std::exchange(spawned_, true)) return;
    MemberBinder::Bind(object());
    OnViewSpawned();
    TryRender();
}

void View::HandleClose() {
    spawned_ = false;
    dirty_ = false;
    if (!viewable_) return;
    UnregisterViewable(*viewable_);
    crewContainer.Close();
    onClose.Raise();
    OnViewClose();
    whileOpen_.clear();
    // Goes last, because the listeners of `onClose` and OnViewClose may still read the view model.
    Engine::ReleaseAtEndOfFrame(std::exchange(viewable_, nullptr));
}

void View::OnHostFirstFrame() {
    HandleSpawned();
    started_ = true;
}

void View::OnHostEnable() {
    // Before the first frame, rendering is left to HandleSpawned, which binds the members first.
    if (started_) TryRender();
}

void View::OnHostDestroy() {
    HandleClose();
    states_.clear();
    OnViewDestroyed();
}

}  // namespace Corvane::inline Reactive
