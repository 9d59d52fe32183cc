#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "corvane/reactive/viewable.h"
#include "corvane/scope/context.h"

namespace Corvane {

class NavigatorContext;
class NavigatorViewable;

/// A screen or a dialog. It is pushed once in its life; its hooks then run in the order OnPageOpen, OnPageTop,
/// OnPageStart, OnContext, so only the last can use its scope. Disposing that scope pops it.
class Page : public Viewable, public IWithContext, public IWithContextDispose {
public:
    /// Pushes beside or below this page. Pages pushed through either handle leave when this one does.
    std::shared_ptr<NavigatorContext> navigatorContext;
    /// Pushes root pages.
    std::shared_ptr<NavigatorContext> rootNavigatorContext;

    /// A dialog leaves the pages below it open.
    bool isDialog() const { return isDialog_; }
    bool isOpen() const { return isOpen_; }
    /// The last page of the stack, or one of its ancestors.
    bool isTop() const { return isTop_; }
    bool isValid() const { return static_cast<bool>(myNavigator_); }
    /// Null once the page is removed, or once its navigator is gone.
    NavigatorViewable* myNavigator() const { return myNavigator_.get(); }
    Page* parent() const { return parent_.get(); }
    /// Counted from the bottom of the whole stack.
    int order() const { return order_; }

    bool orderAfterChildren() const { return orderAfterChildren_; }
    void SetOrderAfterChildren(bool after);

    /// These look among this page's children.
    template <class T>
    T* GetPage() const {
        return FirstOf<T>(GetPageStack(), false);
    }
    template <class T>
    T* GetPageOpen() const {
        return FirstOf<T>(GetPageStack(), true);
    }
    template <class T>
    bool HasPage() const {
        return GetPage<T>() != nullptr;
    }
    template <class T>
    bool HasPageOpen() const {
        return GetPageOpen<T>() != nullptr;
    }
    std::vector<Page*> GetPageStack() const;
    int GetPageStackCount() const { return static_cast<int>(GetPageStack().size()); }

    /// This page's level, itself included.
    std::vector<Page*> GetPageParentStack() const;
    int GetPageParentStackCount() const { return static_cast<int>(GetPageParentStack().size()); }
    /// From this page up to its root page.
    std::vector<Page*> GetPagePath();
    Page& GetRootPage() { return parent() ? parent()->GetRootPage() : *this; }

    /// These do nothing for a page that is in no navigator.
    void PopPage();
    /// What the back key does while this page is on top: by default it pops, and a page that pays as it is left says
    /// how it pays.
    virtual void GoBack() { PopPage(); }
    void ReplacePage(const std::shared_ptr<Page>& newPage);
    void BringPageToTop();
    void BringPageToBottom();

    void OnContext() override;
    void OnContextDispose() override { PopPage(); }

protected:
    virtual void OnPageStart() {}
    virtual void OnPageOpen() {}
    virtual void OnPageTop() {}
    /// When it is covered; a popped page gets OnPageRemoved instead.
    virtual void OnPageClose() {}
    /// Last of all, after its scope is disposed.
    virtual void OnPageRemoved() {}

private:
    friend class NavigatorViewable;

    template <class T>
    static T* FirstOf(const auto& pages, bool openOnly) {
        for (const auto& page : pages) {
            auto* typed = dynamic_cast<T*>(std::to_address(page));
            if (typed && (page->isOpen_ || !openOnly)) return typed;
        }
        return nullptr;
    }

    Engine::Handle<NavigatorViewable> myNavigator_;
    Engine::Handle<Page> parent_;
    int order_ = 0;
    bool isDialog_ = false;
    bool isOpen_ = false;
    bool isTop_ = false;
    bool orderAfterChildren_ = false;
    bool removed_ = false;
};

/// A blank cover.
class EmptyPage final : public Page {};

template <class T>
concept PageClass = std::derived_from<T, Page>;

/// The stack of pages. Pages that share a parent form a level, of which the top page is open, and with it whatever
/// shows through below a dialog.
class NavigatorViewable final : public Viewable, public IWithContext, public IWithContextDispose {
public:
    static void Describe(Engine::Type<NavigatorViewable>& type);

    /// Both in drawing order, and written only by the navigator.
    StateList<std::shared_ptr<Page>> stack;
    StateList<std::shared_ptr<Page>> openPages;
    std::shared_ptr<NavigatorContext> navigatorContext;
    Engine::Event<> onStackChanged;

    /// The page's scope goes below `parentContext`, or else below the navigator's. A page that is in the stack stays as
    /// it is; one that was removed earlier throws before anything changes. Once the navigator's scope is disposed
    /// nothing is pushed, and the page stays invalid.
    template <PageClass T>
    std::shared_ptr<T> Push(std::shared_ptr<T> page, Context* parentContext = nullptr, Page* parent = nullptr) {
        return Insert(stack.Count(), std::move(page), parentContext, parent);
    }

    template <PageClass T>
    std::shared_ptr<T> PushDialog(std::shared_ptr<T> page, Context* parentContext = nullptr, Page* parent = nullptr) {
        Add(stack.Count(), page, parentContext, parent, true);
        return page;
    }

    template <PageClass T>
    std::shared_ptr<T> Insert(int index, std::shared_ptr<T> page, Context* parentContext = nullptr,
                              Page* parent = nullptr) {
        Add(index, page, parentContext, parent, false);
        return page;
    }

    /// Answers null, changing nothing, unless `page` is in the stack and `newPage` is not, and the navigator's scope is
    /// live.
    std::shared_ptr<Page> Replace(Page& page, const std::shared_ptr<Page>& newPage);

    /// Its children go first.
    void Pop(Page& page);
    void Pop();
    void PopAll();
    void PopAll(Engine::FunctionRef<bool(Page&)> predicate);

    template <PageClass T>
    void Pop() {
        if (T* page = Get<T>()) Pop(*page);
    }
    template <PageClass T>
    void PopAll() {
        PopAll([](Page& page) { return dynamic_cast<T*>(&page) != nullptr; });
    }

    void BringToTop(Page& page) { MoveTo(page, stack.Count() - 1); }
    void BringToBottom(Page& page) { MoveTo(page, 0); }

    /// The children of `parent`, or the root pages for null.
    std::vector<Page*> GetStack(const Page* parent) const;
    int GetStackCount(const Page* parent) const { return static_cast<int>(GetStack(parent).size()); }

    /// Each looks at every page or, given a parent, at that level.
    template <PageClass T>
    T* Get(auto... parent) const {
        return Page::FirstOf<T>(Among(parent...), false);
    }
    template <PageClass T>
    T* GetOpen(auto... parent) const {
        return Page::FirstOf<T>(Among(parent...), true);
    }
    template <PageClass T>
    bool Has(auto... parent) const {
        return Get<T>(parent...) != nullptr;
    }
    template <PageClass T>
    bool HasOpen(auto... parent) const {
        return GetOpen<T>(parent...) != nullptr;
    }

    /// Works out the order, the open pages and the top path, and calls the hooks of the pages whose state changed.
    void UpdatePages();

    void OnContext() override;
    void OnContextDispose() override { PopAll(); }

private:
    using Pages = std::vector<std::shared_ptr<Page>>;

    const Pages& Among() const { return stack.value(); }
    std::vector<Page*> Among(const Page* parent) const { return GetStack(parent); }

    int IndexOf(const Page& page) const;
    bool Closed() const { return hasContext() && context().disposed(); }
    void Add(int index, const std::shared_ptr<Page>& page, Context* parentContext, Page* parent, bool asDialog);
    void Start(const std::shared_ptr<Page>& page, Context& parentContext);
    void HandleRemoval(std::shared_ptr<Page> page);
    void MoveTo(Page& page, int index);
    void TraverseOrder(const Page* parent, int& counter) const;
    void IterateStack(const Page* parent, Pages& open) const;
    bool IsOnTopPath(const Page& page) const;
};

/// Pushes pages relative to one place in the page tree and the scope tree. Once its navigator is gone it pushes
/// nothing, and answers the page as it was given.
class NavigatorContext final : public Engine::Object {
public:
    NavigatorContext(NavigatorViewable& stackOwner, Context& scope, Page* parentPage)
        : navigator(stackOwner), context(scope), parent(parentPage) {}
    explicit NavigatorContext(Page& page)
        : navigator(page.myNavigator()), context(page.context()), parent(page.parent()), myPage(page) {}

    /// The handle of the innermost page around the scope, or else the navigator's own.
    static NavigatorContext& Of(const Context& scope) { return scope.Require<NavigatorContext>(); }

    Engine::Handle<NavigatorViewable> navigator;
    /// The navigator's scope or the page's, which each keeps for as long as it lives.
    Context& context;
    Engine::Handle<Page> parent;
    Engine::Handle<Page> myPage;

    /// As a sibling of this handle's page, unless another parent is given.
    template <PageClass T>
    std::shared_ptr<T> Push(std::shared_ptr<T> page) {
        return Push(std::move(page), parent.get());
    }
    template <PageClass T>
    std::shared_ptr<T> Push(std::shared_ptr<T> page, Page* parentPage) {
        return navigator ? navigator->Push(std::move(page), &context, parentPage) : page;
    }
    template <PageClass T>
    std::shared_ptr<T> PushDialog(std::shared_ptr<T> page) {
        return PushDialog(std::move(page), parent.get());
    }
    template <PageClass T>
    std::shared_ptr<T> PushDialog(std::shared_ptr<T> page, Page* parentPage) {
        return navigator ? navigator->PushDialog(std::move(page), &context, parentPage) : page;
    }

    /// As a child of this handle's page.
    template <PageClass T>
    std::shared_ptr<T> PushNested(std::shared_ptr<T> page) {
        return Push(std::move(page), myPage.get());
    }
    template <PageClass T>
    std::shared_ptr<T> PushDialogNested(std::shared_ptr<T> page) {
        return PushDialog(std::move(page), myPage.get());
    }
};

}  // namespace Corvane
