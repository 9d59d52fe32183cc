/*
 * Brings the page views on screen in line with the navigator's open pages. A render marks the
 * views of pages that are no longer open as closed and sends them off, with a transition where
 * there is one, then opens views for new pages and sorts the siblings. Closing entries stay in
 * stack_ until Drop removes them, so stack_ can hold more than pages() returns.
 */
#include "corvane/navigator/navigator_view.h"

#include <algorithm>

namespace Corvane {

void NavigatorView::Describe(Engine::Type<NavigatorView>& type) {
    type.Base<ViewOf>();
    type.Field("viewLoader", &NavigatorView::viewLoader);
    type.Field("container", &NavigatorView::container);
    type.Field("defaultTransition", &NavigatorView::defaultTransition);
}

void NavigatorView::OnEditorValidate() {
    if (!viewLoader) viewLoader = object().GetComponent<ViewLoader>();
    if (!container) container = &transform();
    Require(viewLoader, "viewLoader");
}

std::vector<NavigatorView::PageItem> NavigatorView::pages() const {
    std::vector<PageItem> open = stack_;
    std::erase_if(open, [](const PageItem& item) { return item.closed || !item.view; });
    return open;
}

PageTransition* NavigatorView::TransitionOf(const PageView& view) const {
    auto* own = view.object().GetComponent<PageTransition>();
    return own ? own : defaultTransition;
}

void NavigatorView::OnRender() {
    // A copy, since opening a view may push or pop.
    const auto openPages = viewable().openPages.value();
    bool changed = false;

    for (const PageItem& item : pages()) {
        if (std::ranges::find(openPages, item.page) != openPages.end()) {
            item.view->object().SetActive(true);
            continue;
        }
        // The loop runs over a copy, so the entry itself has to be looked up to be marked.
        std::ranges::find(stack_, item.view, &PageItem::view)->closed = true;
        PageTransition* transition = TransitionOf(*item.view);
        // An inactive navigator drops the view at once instead of starting a task for it.
        if (transition && object().activeInHierarchy()) {
            StartTask(CloseAfter(transition->Close(*item.view), item.view));
        } else {
            Drop(item.view);
            changed = true;
        }
    }

    const std::vector<PageItem> shown = pages();
    for (const auto& page : openPages) {
        // A page that opens again while its old view is still closing gets a second view, since
        // pages() leaves out closed entries.
        if (std::ranges::find(shown, page, &PageItem::page) == shown.end()) changed |= OpenPage(page);
    }

    UpdateOrder();
    if (changed) onStackChanged.Raise();
    for (const PageItem& item : pages()) item.view->TryRender();
}

bool NavigatorView::OpenPage(const std::shared_ptr<Page>& page) {
    auto* view = dynamic_cast<PageView*>(viewLoader->Open(page));
    // The page gets no entry in stack_, so the next render tries again.
    if (!view) return false;
    view->Setup(*this);
    view->object().SetParent(&container->object());
    view->object().SetActive(true);
    // A copy, since a push from a hook or a handler may move the entries of stack_. The transition
    // runs on the view's own tasks, so CancelTasks on the navigator does not stop it.
    const PageItem item = stack_.emplace_back(PageItem{page, view});
    if (PageTransition* transition = TransitionOf(*view)) view->StartTask(transition->Open(view));
    onPageOpened.Raise(item);
    return true;
}

// Both parameters are taken by value, since they must last until the transition ends.
Engine::Task<> NavigatorView::CloseAfter(Engine::Task<> transition, Engine::Handle<PageView> view) {
    co_await transition;
    Drop(view);
    onStackChanged.Raise();
    UpdateOrder();
}

// `view` must not refer to an entry of stack_, since erasing would change it before it is used
// below. Callers pass a handle from a copy.
void NavigatorView::Drop(const Engine::Handle<PageView>& view) {
    std::erase_if(stack_, [&](const PageItem& item) { return item.view == view; });
    if (view) viewLoader->DoClose(*view);
}

/// Their transitions will not end, since this object's tasks are cancelled.
void NavigatorView::DropClosedViews() {
    // Comes first, so that no CloseAfter resumes for a view that is dropped here.
    CancelTasks();
    for (const PageItem& item : std::vector(stack_)) {
        if (item.closed) Drop(item.view);
    }
}

/// No view may linger over a navigator that is gone, since the game behind its page may be gone too.
void NavigatorView::OnViewClose() {
    for (PageItem& item : stack_) item.closed = true;
    DropClosedViews();
}

// With page A at 0 and a closing dialog D at 1, moving A last gives D, A, and putting D back at 1
// gives A, D. The indices of closing views must therefore be read before anything moves.
void NavigatorView::UpdateOrder() {
    std::vector<std::pair<int, Engine::SceneObject*>> closing;
    for (const PageItem& item : stack_) {
        if (item.closed && item.view) closing.emplace_back(item.view->object().siblingIndex(), &item.view->object());
    }
    std::ranges::sort(closing);

    std::ranges::stable_sort(stack_, {}, [](const PageItem& item) { return item.page->order(); });
    for (const PageItem& item : pages()) item.view->object().SetAsLastSibling();
    // A closing dialog stays in front of the page that it uncovers.
    for (auto each = closing.rbegin(); each != closing.rend(); ++each) each->second->SetSiblingIndex(each->first);
}

}  // namespace Corvane
