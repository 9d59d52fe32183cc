#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

class Lab;

namespace Pages::LabPage {
class CombineTabViewable;
class RecipesTabViewable;
}  // namespace Pages::LabPage

/// The lab's bench and its list of recipes.
class LabPage final : public Page {
public:
    static void Describe(Type<LabPage>& type);

    explicit LabPage(Lab& shown) : lab(shown) {}

    std::shared_ptr<Pages::LabPage::CombineTabViewable> combineTab;
    std::shared_ptr<Pages::LabPage::RecipesTabViewable> recipesTab;
    StateSelector<std::string> fusion;
    Lab& lab;

    void OpenInfo();
    void Back() { PopPage(); }
    void OnContext() override;
};

class LabPageView final : public PageViewOf<LabPage> {
public:
    static void Describe(Type<LabPageView>& type);

    std::vector<View*> tabs;  ///< The bench, then the recipes.
    /// Each is shown with the tab of the same index.
    std::vector<SceneObject*> tabMarks;

    void SetTab(int index);

private:
    void OnViewOpen() override { ShowTab(0); }
    void ShowTab(int index) const;
};

/// Explains the lab.
class LabInfoPage final : public Page {
public:
    static void Describe(Type<LabInfoPage>& type);

    void Back() { PopPage(); }
};

class LabInfoPageView final : public PageViewOf<LabInfoPage> {};

}  // namespace VSK
