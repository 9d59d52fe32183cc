#pragma once

#include <memory>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace Engine {
class ScrollView;
}

namespace VSK {

class FlaggerStateViewable;
class World;

namespace Pages::Craft {
class CraftLabItemViewable;
class CraftRoadmapItemViewable;
}  // namespace Pages::Craft

/// Sells new buildings. Its cards are made once, since a purchase closes it.
class CraftPage final : public Page {
public:
    static void Describe(Type<CraftPage>& type);

    explicit CraftPage(World& shown) : world(shown) {}

    World& world;
    StateList<std::shared_ptr<Pages::Craft::CraftRoadmapItemViewable>> roadmapItems;
    StateList<std::shared_ptr<Pages::Craft::CraftLabItemViewable>> labItems;  ///< For sale, then bought, then locked.
    std::shared_ptr<FlaggerStateViewable> roadmapFlagger;
    std::shared_ptr<FlaggerStateViewable> labFlagger;

    void Back() { PopPage(); }

    void OnContext() override;

private:
    void ListRecipes();
};

class CraftPageView final : public PageViewOf<CraftPage> {
public:
    static void Describe(Type<CraftPageView>& type);

    std::vector<SceneObject*> tabs;
    std::vector<SceneObject*> tabMarks;  ///< What lights each tab's button, in the order of `tabs`.
    ScrollView* roadmapList = nullptr;   ///< Opens on the step that is for sale.

    void SetTab(int index);

private:
    void OnViewOpen() override { SetTab(0); }
    void OnRender() override;
};

}  // namespace VSK
