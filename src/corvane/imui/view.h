#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/pooling/object_pool.h"

namespace Engine {
class Selectable;
}

namespace Corvane::ImUI {

class ImUIManager;
class View;

/// What a view shows.
struct ViewState {
    float indent = 0;
    bool disabled = false;
};

/// Something extra that a call of the builder does to its view, until the next build.
class ViewParam {
public:
    virtual ~ViewParam() = default;

    View* view = nullptr;

    virtual void Apply() = 0;
    virtual void Clear() = 0;
};

using ViewParams = std::vector<std::shared_ptr<ViewParam>>;

/// The widget behind one call of the builder.
class View : public PoolObject {
public:
    static void Describe(Engine::Type<View>& description);

    std::string type;
    Engine::RectTransform* padding = nullptr;  ///< Its left offset carries the indent.
    Engine::Selectable* selectable = nullptr;  ///< Of a control: takes input only while `canEdit`.
    ImUIManager* manager = nullptr;
    bool changed = false;  ///< By the user, since the last build.

    virtual ViewState& state() = 0;
    /// Not disabled, and no other view is being edited.
    bool canEdit();

    /// Shows the state.
    void LoadState();
    /// Asks for the build that hands the state to the panel. Does nothing unless `canEdit`.
    void Changed();
    /// The panel has been handed the change.
    virtual void Used() { changed = false; }
    void StartEdit();
    void EndEdit();
    /// Clears the earlier ones first.
    void UseViewParams(ViewParams params);

    void OnHostDisable() override;

protected:
    virtual void Show() = 0;
    void OnPooled() override;

private:
    ViewParams viewParams_;
};

template <std::derived_from<ViewState> T>
class ViewOf : public View {
public:
    T& state() final { return state_; }

protected:
    /// Takes a value that the user gave a widget, or puts the widget back when the view cannot be edited.
    template <class V>
    void Edit(V T::* field, const V& value) {
        if (!canEdit()) return Show();
        state_.*field = value;
        Changed();
    }

private:
    T state_;
};

struct LayoutViewState : ViewState {
    float height = 0;
};

/// A view that holds the views which are built while it is open.
class LayoutView : public ViewOf<LayoutViewState> {
public:
    virtual void LoadView(View& /*view*/) {}
};

}  // namespace Corvane::ImUI
