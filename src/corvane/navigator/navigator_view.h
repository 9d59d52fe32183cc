#pragma once

#include <memory>
#include <vector>

#include "corvane/navigator/page_transition.h"
#include "corvane/navigator/page_view.h"
#include "corvane/reactive/view_loader.h"

namespace Corvane {

/// Keeps a view on screen for each open page, stacked in page order.
class NavigatorView final : public ViewOf<NavigatorViewable> {
public:
    struct PageItem {
        std::shared_ptr<Page> page;
        Engine::Handle<PageView> view;
        bool closed = false;  ///< The page is no longer open, and its view is on its way out.
    };

    static void Describe(Engine::Type<NavigatorView>& type);

    /// These two default to the loader on the same object, and to the object itself.
    ViewLoader* viewLoader = nullptr;
    Engine::Transform* container = nullptr;
    /// For the page views that carry no transition of their own.
    PageTransition* defaultTransition = nullptr;

    Engine::Event<const PageItem&> onPageOpened;
    Engine::Event<> onStackChanged;

    /// Every page view on screen, the closing ones included.
    const std::vector<PageItem>& stack() const { return stack_; }
    /// The views of the open pages.
    std::vector<PageItem> pages() const;

    void UpdateOrder();

    void OnHostDisable() override { DropClosedViews(); }
    void OnEditorValidate() override;

private:
    void OnRender() override;
    void OnViewClose() override;

    PageTransition* TransitionOf(const PageView& view) const;
    bool OpenPage(const std::shared_ptr<Page>& page);
    Engine::Task<> CloseAfter(Engine::Task<> transition, Engine::Handle<PageView> view);
    void Drop(const Engine::Handle<PageView>& view);
    void DropClosedViews();

    std::vector<PageItem> stack_;
};

}  // namespace Corvane
