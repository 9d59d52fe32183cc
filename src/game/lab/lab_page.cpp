/*
 * Builds the lab page's models when it gets its context, and switches its view between tabs. Both
 * tabs are made from the same Lab, and the fusion text follows the world's state. The view opens
 * on tab 0; later changes go through SetTab, which brings the recipe list up to date before
 * showing it.
 */
#include "game/lab/lab_page.h"

#include "corvane/members/view_members.h"
#include "engine/core/format.h"
#include "game/audio/audio_manager.h"
#include "game/lab/combine_tab.h"
#include "game/lab/recipes_tab.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {
constexpr int kRecipesTab = 1;
}

void LabPage::Describe(Type<LabPage>& type) {
    type.Base<Page>();
    type.Field("combineTab", &LabPage::combineTab, ViewCrewAttribute{});
    type.Field("recipesTab", &LabPage::recipesTab, ViewCrewAttribute{});
    type.Field("fusion", &LabPage::fusion, TextCrewAttribute{});
    type.Method("OpenInfo", &LabPage::OpenInfo, CrewMethodAttribute{});
    type.Method("Back", &LabPage::Back, CrewMethodAttribute{});
}

void LabPage::OnContext() {
    Page::OnContext();
    combineTab = std::make_shared<Pages::LabPage::CombineTabViewable>(lab);
    recipesTab = std::make_shared<Pages::LabPage::RecipesTabViewable>(lab);
    fusion.Create([this] { return FormatValue(lab.world().fusion.value()); }, lab.world().fusion);
    Analytics().NewDesignEvent("page_lab:lab_open");
}

void LabPage::OpenInfo() {
    AudioManager::PlayUI(lab.config().audioLabInfo);
    navigatorContext->PushDialog(std::make_shared<LabInfoPage>());
    Analytics().NewDesignEvent("page_lab:lab_info_tap");
}

void LabPageView::Describe(Type<LabPageView>& type) {
    type.Base<PageViewOf<LabPage>>();
    type.Field("tabs", &LabPageView::tabs);
    type.Field("tabMarks", &LabPageView::tabMarks);
    type.Method("SetTab", &LabPageView::SetTab);
}

void LabPageView::SetTab(int index) {
    // Rows are ordered only when the list is built, so a recipe found on the bench would keep its
    // old place without this rebuild.
    if (index == kRecipesTab) viewable().recipesTab->UpdateRecipes();
    ShowTab(index);
}

void LabPageView::ShowTab(int index) const {
    // Exactly one index matches: SetTab(1) with two tabs turns 0 off and 1 on. An index outside
    // the list hides them all.
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->object().SetActive(i == index);
        tabs[i]->MarkDirty();
    }
    for (int i = 0; i < std::ssize(tabMarks); ++i) tabMarks[i]->SetActive(i == index);
}

void LabInfoPage::Describe(Type<LabInfoPage>& type) {
    type.Base<Page>();
    type.Method("Back", &LabInfoPage::Back, CrewMethodAttribute{});
}

}  // namespace VSK
