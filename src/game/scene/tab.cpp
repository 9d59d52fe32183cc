/*
 * Shows the one tab whose position equals the index and hides the others.
 */
#include "game/scene/tab.h"

namespace VSK {

void TabViewable::Describe(Type<TabViewable>& type) {
    type.Base<Viewable>();
    type.Field("index", &TabViewable::index);
    type.Field("tabs", &TabViewable::tabs);
}

void TabView::Describe(Type<TabView>& type) {
    type.Base<ViewOf>();
    type.Field("tabs", &TabView::tabs);
}

void TabView::OnRender() {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const bool shown = i == viewable().index;
        tabs[i]->object().SetActive(shown);
        // A selected view with no view model at its position is still shown, but is not rendered.
        if (shown && i < viewable().tabs.Count()) tabs[i]->Render(viewable().tabs[i]);
    }
}

}  // namespace VSK
