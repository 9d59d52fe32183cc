/*
 * Builds the craft page's two lists, one from the roadmap's steps and one from the recipes of all
 * labs in the world, along with a badge for each. The cards are made when the page gets its
 * context and keep a reference to the page, through which they close it after a purchase. The view
 * switches between tabs and scrolls the roadmap to the step for sale.
 */
#include "game/craft/craft_page.h"

#include "corvane/list/list_loader.h"
#include "corvane/members/view_members.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/craft/craft_lab_item.h"
#include "game/craft/craft_roadmap_item.h"
#include "game/flagger/flagger.h"
#include "game/lab/lab.h"
#include "game/roadmap/roadmap.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

using namespace Pages::Craft;

namespace {

// An index outside the list switches every object off.
void ShowOnly(const std::vector<SceneObject*>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

}  // namespace

void CraftPage::Describe(Type<CraftPage>& type) {
    type.Base<Page>();
    type.Field("roadmapItems", &CraftPage::roadmapItems, ListLoaderCrewAttribute{});
    type.Field("labItems", &CraftPage::labItems, ListLoaderCrewAttribute{});
    type.Field("roadmapFlagger", &CraftPage::roadmapFlagger, ViewCrewAttribute{});
    type.Field("labFlagger", &CraftPage::labFlagger, ViewCrewAttribute{});
    type.Method("Back", &CraftPage::Back, CrewMethodAttribute{});
}

void CraftPage::OnContext() {
    Page::OnContext();
    for (const auto& item : world.roadmap->items)
        roadmapItems.Add(std::make_shared<CraftRoadmapItemViewable>(*this, *item));
    ListRecipes();
    roadmapFlagger = std::make_shared<FlaggerStateViewable>(world.GetFlaggerState("craft/roadmap"));
    labFlagger = std::make_shared<FlaggerStateViewable>(world.GetFlaggerState("craft/lab"));
    Analytics().NewDesignEvent("page_craft:craft_open");
}

// Gathers the cards in a plain vector first, so the list is set once, already sorted.
void CraftPage::ListRecipes() {
    std::vector<std::shared_ptr<CraftLabItemViewable>> cards;
    for (const Lab* lab : world.GetEntities<Lab>()) {
        for (const auto& recipe : lab->recipes) cards.push_back(std::make_shared<CraftLabItemViewable>(*this, *recipe));
    }
    // False sorts before true, and `locked` is compared first: for sale is (false, false), bought
    // is (false, true), and locked cards come last. The stable sort keeps the labs' own order
    // within each group.
    const auto rank = [](const auto& card) { return std::pair<bool, bool>(card->locked, card->purchased); };
    std::ranges::stable_sort(cards, {}, rank);
    labItems.SetValue(std::move(cards));
}

void CraftPageView::Describe(Type<CraftPageView>& type) {
    type.Base<ViewOf>();
    type.Field("tabs", &CraftPageView::tabs);
    type.Field("tabMarks", &CraftPageView::tabMarks);
    type.Field("roadmapList", &CraftPageView::roadmapList, Required{});
    type.Method("SetTab", &CraftPageView::SetTab);
}

void CraftPageView::SetTab(int index) {
    ShowOnly(tabs, index);
    ShowOnly(tabMarks, index);
}

// When the roadmap is finished no card is current, and the list stays where it is.
void CraftPageView::OnRender() {
    for (const auto* card : roadmapList->object().GetComponentsInChildren<CraftRoadmapItemView>()) {
        if (!card->viewable().current) continue;
        // The cards have only just been placed in the list, so the layout is brought up to date
        // before a position is read from it.
        ForceRebuild(*roadmapList->content);
        roadmapList->ScrollTo(*card->object().rect());
    }
}

}  // namespace VSK
