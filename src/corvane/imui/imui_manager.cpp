/*
 * Runs the panel's function and pairs its calls with widgets. A build sets the current views
 * aside, lets each call take back the first one of its type or spawn another, and pools what is
 * left over. Changes by the user only raise a flag that the next frame acts on, whereas the end of
 * an edit builds at once. One view at most is being edited, and the others are locked meanwhile.
 */
#include "corvane/imui/imui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace Corvane::ImUI {

void ImUIManager::Describe(Engine::Type<ImUIManager>& type) {
    type.Base<Component>();
    type.Field("container", &ImUIManager::container, Engine::Required{});
    type.Field("views", &ImUIManager::views);
}

void ImUIManager::OnHostCreate() {
    for (const View* view : views) {
        if (view->object().inScene()) view->object().SetActive(false);
    }
}

void ImUIManager::OnHostFrame() {
    // The flag is lowered before the builds, so a change made during them asks for another frame.
    if (!std::exchange(changed_, false)) return;
    // The first hands the user's changes to the panel, and the second shows what came of them.
    Build();
    Build();
}

void ImUIManager::SetViewBuilder(ViewBuilder viewBuilder) {
    // This comes first because ending an edit builds once more, and that build must still reach
    // the old function with the user's last change.
    Clear();
    builder_ = ImUIBuilder(*this);
    viewBuilder_ = std::move(viewBuilder);
    Changed();
}

void ImUIManager::Build() {
    // A build asked for from within a build is put off to the next frame, since the lists below
    // are in use.
    if (std::exchange(building_, true)) return Changed();
    oldViews_ = currentViews_;
    currentViews_.clear();
    layouts_.clear();
    builder_.Reset();
    Engine::Scene::Call(*this, [this] { viewBuilder_(builder_); });
    // The flag building_ is still up here, so a Build set off by the pooling is put off as well.
    for (View* view : std::exchange(oldViews_, {})) view->Pool();
    building_ = false;
}

void ImUIManager::Clear() {
    // Ending the edit fills currentViews_ anew, so it has to happen before the views are pooled.
    if (editingView_) EndEdit(*editingView_);
    for (View* view : std::exchange(currentViews_, {})) view->Pool();
}

void ImUIManager::LoadState() {
    for (View* view : currentViews_) view->LoadState();
}

void ImUIManager::StartEdit(View& view) {
    if (editingView_ == &view) return;
    if (editingView_) EndEdit(*editingView_);
    editingView_ = &view;
    // Each view works out again whether it can be edited, which now holds for this one alone.
    LoadState();
    onEditStart.Raise();
}

void ImUIManager::EndEdit(View& view) {
    if (editingView_ != &view) return;
    // Cleared before the build, so that the views it loads are unlocked again. The event follows
    // the build, when the panel has already been handed the change.
    editingView_ = nullptr;
    Build();
    onEditEnd.Raise();
}

// Unlike EndEdit this leaves the build to the next frame, as a view may be disabled in the middle
// of one.
void ImUIManager::AbandonEdit(View& view) {
    if (editingView_ != &view) return;
    editingView_ = nullptr;
    Changed();
    onEditEnd.Raise();
}

void ImUIManager::BuildLayoutView(std::string_view type, LayoutViewState state, ViewParams viewParams) {
    auto& layout = dynamic_cast<LayoutView&>(PlaceView(type));
    // The layout is opened only after it has been placed, so it goes into the layout around it and
    // not into itself.
    Exchange(layout, state, std::move(viewParams));
    layouts_.push_back(&layout);
}

void ImUIManager::EndLayout() {
    // One call too many is ignored.
    if (!layouts_.empty()) layouts_.pop_back();
}

View& ImUIManager::PlaceView(std::string_view type) {
    View& view = *currentViews_.emplace_back(&TakeView(type));
    if (!layouts_.empty()) {
        layouts_.back()->LoadView(view);
    } else if (view.object().parent() != container) {
        view.object().SetParent(container, Engine::Keep::Local);
    }
    // A row may have squeezed it.
    view.object().rect()->SetSize(
        {view.object().rect()->size().x, view.poolTemplate()->object().rect()->sizeDelta().y});
    // A reused view still stands where the last build put it, so moving each one to the end
    // restores the order of the calls.
    view.object().SetAsLastSibling();
    return view;
}

View& ImUIManager::TakeView(std::string_view type) {
    // Views are matched by type and order, not by label. If the second of three labels is no
    // longer built, the third call takes the second view, and the third view is pooled.
    if (const auto old = std::ranges::find(oldViews_, type, &View::type); old != oldViews_.end()) {
        View& view = **old;
        oldViews_.erase(old);
        return view;
    }
    const auto original = std::ranges::find(views, type, &View::type);
    if (original == views.end()) throw std::logic_error("'views' has none of the type '" + std::string(type) + "'");
    View& view =
        object().GetOrAddComponent<ObjectPool>().Spawn(**original, container->transform().position(), 0, container);
    // Until this is set, canEdit answers false.
    view.manager = this;
    return view;
}

}  // namespace Corvane::ImUI
