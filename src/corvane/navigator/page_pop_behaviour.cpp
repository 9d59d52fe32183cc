#include "corvane/navigator/page_pop_behaviour.h"

#include <algorithm>

#include "engine/ui/input.h"

namespace Corvane {

namespace {

bool CanGoBackFrom(Page& page) {
    if (!page.isValid() || page.GetPageStackCount() > 0 || page.GetPageParentStackCount() < 2) return false;
    return std::ranges::all_of(page.GetPagePath(), [](const Page* each) {
        const std::vector<Page*> level = each->GetPageParentStack();
        return !level.empty() && level.back() == each;
    });
}

}  // namespace

void PagePopBehaviour::Describe(Engine::Type<PagePopBehaviour>& type) {
    type.Base<Component>();
    type.Field("pageView", &PagePopBehaviour::pageView);
}

void PagePopBehaviour::TryPop() const {
    for (const Engine::Key key : {Engine::Key::Escape, Engine::Key::Backspace}) {
        Page* page = pageView && Engine::Input::KeyDown(key) ? pageView->page() : nullptr;
        if (page && CanGoBackFrom(*page) && Engine::Input::TakeKey(key)) page->GoBack();
    }
}

}  // namespace Corvane
