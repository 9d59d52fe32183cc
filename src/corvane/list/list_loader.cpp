/*
 * Keeps a row of views in step with a sequence of view models. Rebuild matches the old entries to
 * the new sequence, closes those left over, then lets each entry open its view where needed and
 * puts the views in order under the container. An entry owns the link between one view model and
 * its view.
 */
#include "corvane/list/list_loader.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"

namespace Corvane {

void ListLoaderItem::Setup(const std::shared_ptr<Viewable>& viewable) {
    // An entry that lost its view, or never got one, tries again even for the same view model.
    if (viewable == viewable_ && view_) return;
    Close();
    viewable_ = viewable;
    view_ = listLoader_->viewLoader->Open(viewable);
    if (!view_) return;
    view_->MarkDirty();
    view_->TryRender();
}

void ListLoaderItem::Close() {
    if (const auto view = std::exchange(view_, {})) view->CloseView();
}

void ListLoader::Describe(Engine::Type<ListLoader>& type) {
    type.Base<Component>();
    type.Field("container", &ListLoader::container);
    type.Field("viewLoader", &ListLoader::viewLoader);
}

void ListLoader::OnEditorValidate() {
    const auto* scrollView = object().GetComponent<Engine::ScrollView>();
    if (!container) container = scrollView && scrollView->content ? scrollView->content : &transform();
    if (!viewLoader) viewLoader = object().GetComponent<ViewLoader>();
    Require(viewLoader, "viewLoader");
}

View* ListLoader::ViewFor(const Viewable& viewable) const {
    // By identity and not by key, unlike the matching in Rebuild.
    const auto item = std::ranges::find_if(items_, [&](auto& each) { return each.viewable().get() == &viewable; });
    return item == items_.end() ? nullptr : item->view();
}

// Two nulls are equal. A null against an object is not, since the cast of a null gives null.
bool ListLoader::IsEqual(const Viewable* a, const Viewable* b) {
    if (a == b) return true;
    const auto* keyedA = dynamic_cast<const IViewableKey*>(a);
    const auto* keyedB = keyedA ? dynamic_cast<const IViewableKey*>(b) : nullptr;
    return keyedB && keyedA->key() == keyedB->key();
}

// With A, B, C shown and C, A, D wanted, the entries of C and A are taken over, D gets a new one,
// and B is closed.
void ListLoader::Rebuild(const std::vector<std::shared_ptr<Viewable>>& sequence) {
    std::vector<ListLoaderItem> unmatched = std::exchange(items_, {});
    for (const auto& viewable : sequence) {
        const auto match = std::ranges::find_if(
            unmatched, [&](const ListLoaderItem& item) { return IsEqual(item.viewable().get(), viewable.get()); });
        items_.push_back(match == unmatched.end() ? ListLoaderItem(*this) : *match);
        // An entry is taken once, so a view model that comes twice gets two entries.
        if (match != unmatched.end()) unmatched.erase(match);
    }
    // Closed first, so that a pool can hand their views to the newcomers.
    for (ListLoaderItem& item : unmatched) item.Close();

    for (std::size_t i = 0; i < sequence.size(); ++i) {
        items_[i].Setup(sequence[i]);
        if (!items_[i].view()) continue;
        Engine::SceneObject& object = items_[i].view()->object();
        object.SetActive(true);
        // The template's own placement is kept, since the list may be scaled to nothing in a page's transition.
        object.SetParent(&container->object(), Engine::Keep::Local);
        // Done for each view in turn, this leaves the siblings in the order of the sequence.
        object.SetAsLastSibling();
    }
}

}  // namespace Corvane
