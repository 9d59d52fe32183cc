#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "corvane/imui/imui_builder.h"
#include "engine/core/event.h"

namespace Corvane::ImUI {

/// Shows a panel that one function draws: it runs the function when something has changed, and maps its calls onto the
/// widgets of the build before, or onto pooled ones.
class ImUIManager final : public Engine::Component {
public:
    using ViewBuilder = std::function<void(ImUIBuilder&)>;

    static void Describe(Engine::Type<ImUIManager>& type);

    Engine::SceneObject* container = nullptr;
    std::vector<View*> views;  ///< One template per type key.
    Engine::Event<> onEditStart;
    Engine::Event<> onEditEnd;

    const std::vector<View*>& currentViews() const { return currentViews_; }
    bool isEditing() const { return editingView_ != nullptr; }
    View* editingView() const { return editingView_; }

    /// Starts afresh, with every section closed.
    void SetViewBuilder(ViewBuilder viewBuilder);
    /// Asks for a rebuild in the next frame.
    void Changed() { changed_ = true; }
    void Build();
    void Clear();
    /// Has every view show its state again.
    void LoadState();

    /// Locks all other views until the edit ends.
    void StartEdit(View& view);
    /// Builds at once. Both do nothing unless this view is being edited.
    void EndEdit(View& view);
    void AbandonEdit(View& view);

    /// Answers the state as the user changed it, or else as it was given.
    template <std::derived_from<ViewState> T>
    T BuildView(std::string_view type, T state, ViewParams viewParams) {
        return Exchange(PlaceView(type), std::move(state), std::move(viewParams));
    }
    void BuildLayoutView(std::string_view type, LayoutViewState state, ViewParams viewParams);
    void EndLayout();

    void OnHostCreate() override;
    void OnHostFrame() override;

private:
    template <class T>
    T Exchange(View& view, T state, ViewParams viewParams) {
        T& shown = dynamic_cast<ViewOf<T>&>(view).state();
        if (view.changed) {
            state = shown;
            view.Used();
        } else {
            state.indent = builder_.indent;
            state.disabled = builder_.disabled;
            shown = state;
            view.LoadState();
        }
        view.UseViewParams(std::move(viewParams));
        return state;
    }

    View& PlaceView(std::string_view type);
    View& TakeView(std::string_view type);

    ViewBuilder viewBuilder_ = [](ImUIBuilder&) {};
    ImUIBuilder builder_{*this};
    std::vector<View*> currentViews_;
    std::vector<View*> oldViews_;  ///< Of the build before, and not yet reused in this one.
    std::vector<LayoutView*> layouts_;
    View* editingView_ = nullptr;
    bool changed_ = false;
    bool building_ = false;
};

}  // namespace Corvane::ImUI
