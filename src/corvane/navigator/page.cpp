/*
 * Holds the pages of a navigator as one flat list and derives the rest from it. Pages form a tree
 * through parent_, and each change to the list ends in UpdatePages, which numbers the tree, sorts
 * the list, works out which pages are open and on top, and calls their hooks. Since hooks may push
 * or pop, loops that call them run over copies and check again, and removed_ marks a page that is
 * gone for good.
 */
#include "corvane/navigator/page.h"

#include <algorithm>

#include "engine/core/scheduler.h"

namespace Corvane {

namespace {

std::vector<std::shared_ptr<Page>> InDrawingOrder(std::vector<std::shared_ptr<Page>> pages) {
    std::ranges::sort(pages, {}, &Page::order);
    return pages;
}

// Called before the list is touched, so a refusal leaves the navigator as it was.
void RefuseSecondPush(const Page& page) {
    if (page.hasContext()) throw std::logic_error(page.ToString() + " already has context");
}

}  // namespace

void Page::OnContext() {
    navigatorContext = std::make_shared<NavigatorContext>(*this);
    // Needs myNavigator_, which Start sets before it appends the page to a context.
    rootNavigatorContext = std::make_shared<NavigatorContext>(*myNavigator_, context(), nullptr);
    context().Put(navigatorContext);
}

// Before the push this is just recorded; the order is worked out once the page is in a navigator.
void Page::SetOrderAfterChildren(bool after) {
    orderAfterChildren_ = after;
    if (myNavigator_) myNavigator_->UpdatePages();
}

// The direct children of this page, whereas GetPageParentStack gives its own level, itself
// included.
std::vector<Page*> Page::GetPageStack() const {
    return myNavigator_ ? myNavigator_->GetStack(this) : std::vector<Page*>();
}

std::vector<Page*> Page::GetPageParentStack() const {
    return myNavigator_ ? myNavigator_->GetStack(parent()) : std::vector<Page*>();
}

// From this page up to its root.
std::vector<Page*> Page::GetPagePath() {
    std::vector<Page*> path;
    for (Page* page = this; page; page = page->parent()) path.push_back(page);
    return path;
}

// Does nothing before Start or after removal, when there is no navigator.
void Page::PopPage() {
    if (myNavigator_) myNavigator_->Pop(*this);
}

void Page::ReplacePage(const std::shared_ptr<Page>& newPage) {
    if (myNavigator_) myNavigator_->Replace(*this, newPage);
}

void Page::BringPageToTop() {
    if (myNavigator_) myNavigator_->BringToTop(*this);
}

void Page::BringPageToBottom() {
    if (myNavigator_) myNavigator_->BringToBottom(*this);
}

void NavigatorViewable::Describe(Engine::Type<NavigatorViewable>& type) {
    type.Base<Viewable>();
    type.Field("stack", &NavigatorViewable::stack);
    type.Field("openPages", &NavigatorViewable::openPages);
}

void NavigatorViewable::OnContext() {
    navigatorContext = context().Put(std::make_shared<NavigatorContext>(*this, context(), nullptr));
}

int NavigatorViewable::IndexOf(const Page& page) const {
    const Pages& pages = stack.value();
    const auto found = std::ranges::find(pages, &page, &std::shared_ptr<Page>::get);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void NavigatorViewable::Add(int index, const std::shared_ptr<Page>& page, Context* parentContext, Page* parent,
                            bool asDialog) {
    // A page pushed then would join some scope above, and outlive the navigator it names.
    if (Closed() || IndexOf(*page) >= 0) return;
    RefuseSecondPush(*page);
    // Set before UpdatePages, which reads both to place the page and to decide what it covers. The
    // hooks for opening and for the top can thus run before OnPageStart.
    page->isDialog_ = asDialog;
    page->parent_ = parent;
    stack.Insert(index, page);
    UpdatePages();
    Start(page, parentContext ? *parentContext : context());
}

/// Any hook may have popped the page again, which leaves the later steps nothing to do.
void NavigatorViewable::Start(const std::shared_ptr<Page>& page, Context& parentContext) {
    if (page->removed_) return;
    // Set before the hook, so that the page can already pop or replace itself there.
    page->myNavigator_ = this;
    page->OnPageStart();
    if (!page->removed_) WithContext::AppendToContext(page, parentContext);
}

std::shared_ptr<Page> NavigatorViewable::Replace(Page& page, const std::shared_ptr<Page>& newPage) {
    const int index = IndexOf(page);
    if (Closed() || index < 0 || IndexOf(*newPage) >= 0) return nullptr;
    RefuseSecondPush(*newPage);
    // Keeps the old page alive once its slot in the list is overwritten.
    const std::shared_ptr<Page> old = stack[index];
    // Read before HandleRemoval disposes the old context. The new page joins the same scope that
    // the old one stood in.
    Context& parentContext = old->hasContext() ? *old->context().parent() : context();
    newPage->parent_ = old->parent_;
    stack.Set(index, newPage);
    UpdatePages();
    HandleRemoval(old);
    Start(newPage, parentContext);
    return newPage;
}

void NavigatorViewable::Pop(Page& page) {
    if (IndexOf(page) < 0) return;
    const std::shared_ptr<Page> popped = Share(page);
    // Children go first, the last one first, and the level is asked for again each time, since a
    // hook may have changed it. `popped` keeps the page alive meanwhile.
    for (auto children = GetStack(&page); !children.empty(); children = GetStack(&page)) Pop(*children.back());
    stack.Remove(popped);
    UpdatePages();
    HandleRemoval(popped);
}

void NavigatorViewable::Pop() {
    // The last in drawing order. Where that is a parent ordered after its children, they go with
    // it.
    if (!stack.empty()) Pop(*stack.value().back());
}

void NavigatorViewable::PopAll() {
    // The hooks of a page that goes may push another, which must go as well rather than keep a navigator that is gone.
    const auto isLeft = [](const std::shared_ptr<Page>& page) { return !page->removed_; };
    while (std::ranges::any_of(stack.value(), isLeft)) {
        // The pages stay in the list while their hooks run, and removed_ makes a second pass over
        // them harmless.
        for (const auto& page : Pages(stack.value())) HandleRemoval(page);
    }
    stack.Clear();
    UpdatePages();
}

void NavigatorViewable::PopAll(Engine::FunctionRef<bool(Page&)> predicate) {
    for (const auto& page : Pages(stack.value())) {
        // An earlier Pop may have taken this page along as a child, so it is looked up before the
        // predicate is asked.
        if (IndexOf(*page) >= 0 && predicate(*page)) Pop(*page);
    }
}

void NavigatorViewable::HandleRemoval(std::shared_ptr<Page> page) {
    // Set before any hook runs, so a removal that leads back here ends at once. A page removed
    // while open gets OnPageRemoved but no OnPageClose, since UpdatePages skips it.
    if (std::exchange(page->removed_, true)) return;
    page->myNavigator_ = {};
    page->isOpen_ = false;
    page->isTop_ = false;
    if (page->hasContext()) page->context().Dispose();
    page->OnPageRemoved();
    // Callers further up may still hold a plain reference to the page, so it lives until the frame
    // ends.
    Engine::ReleaseAtEndOfFrame(std::move(page));
}

// The index counts in the list without the page, and matters just among pages of the same parent:
// in A, its child C, then B, moving C to the end gives A, B, C, which UpdatePages sorts back to A,
// C, B.
void NavigatorViewable::MoveTo(Page& page, int index) {
    if (IndexOf(page) < 0) return;
    const std::shared_ptr<Page> moved = Share(page);
    stack.Remove(moved);
    stack.Insert(index, moved);
    UpdatePages();
}

std::vector<Page*> NavigatorViewable::GetStack(const Page* parent) const {
    std::vector<Page*> level;
    for (const auto& page : stack) {
        if (page->parent() == parent) level.push_back(page.get());
    }
    return level;
}

// For roots A and B and a child C of A, the numbers are A 0, C 1, B 2. With A ordered after its
// children, they are C 0, A 1, B 2.
void NavigatorViewable::TraverseOrder(const Page* parent, int& counter) const {
    for (Page* page : GetStack(parent)) {
        if (!page->orderAfterChildren_) page->order_ = counter++;
        TraverseOrder(page, counter);
        if (page->orderAfterChildren_) page->order_ = counter++;
    }
}

// Walks a level from the top down and stops after the first page that is not a dialog, since that
// covers the rest. Roots A, B and a dialog D give D and B as open, and leave A closed. A child
// does not close its parent, which is added before it.
void NavigatorViewable::IterateStack(const Page* parent, Pages& open) const {
    const std::vector<Page*> level = GetStack(parent);
    for (auto page = level.rbegin(); page != level.rend(); ++page) {
        open.push_back(Share(**page));
        IterateStack(*page, open);
        if (!(*page)->isDialog_) return;
    }
}

// True for the last page in drawing order and for its ancestors.
bool NavigatorViewable::IsOnTopPath(const Page& page) const {
    for (const Page* each = stack.empty() ? nullptr : stack.value().back().get(); each; each = each->parent()) {
        if (each == &page) return true;
    }
    return false;
}

void NavigatorViewable::UpdatePages() {
    int counter = 0;
    TraverseOrder(nullptr, counter);
    stack.SetValue(InDrawingOrder(stack.value()));
    Pages open;
    IterateStack(nullptr, open);
    openPages.SetValue(InDrawingOrder(std::move(open)));

    // Over a copy, and asking the live lists, since a hook may push or pop.
    const auto present = [&](const Page& page) { return !page.removed_ && IndexOf(page) >= 0; };
    for (const auto& page : Pages(stack.value())) {
        // Asked of the live list: if a hook changed the pages, the nested UpdatePages has set the
        // flags already, and the outer loop finds no difference and calls no hook twice.
        const bool isOpen = openPages.Contains(page);
        if (!present(*page) || std::exchange(page->isOpen_, isOpen) == isOpen) continue;
        // Cleared without a hook, so that the page gets OnPageTop again when it comes back on top.
        if (!isOpen) page->isTop_ = false;
        isOpen ? page->OnPageOpen() : page->OnPageClose();
    }
    // A second loop, so that the open and close hooks have run before a page hears that it is on
    // top. Losing the top calls no hook.
    for (const auto& page : Pages(stack.value())) {
        const bool isTop = IsOnTopPath(*page);
        if (present(*page) && std::exchange(page->isTop_, isTop) != isTop && isTop) page->OnPageTop();
    }
    onStackChanged.Raise();
}

}  // namespace Corvane
