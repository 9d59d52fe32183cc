/*
 * Turns a roadmap step into a craft card, whose state comes from comparing the step's index with
 * the roadmap's progress. A tap buys through the roadmap and closes the page if that succeeds.
 */
#include "game/craft/craft_roadmap_item.h"

#include "corvane/members/scene_members.h"
#include "game/craft/craft_page.h"
#include "game/roadmap/roadmap.h"
#include "game/world/world.h"

namespace VSK::Pages::Craft {

void CraftRoadmapItemViewable::Describe(Type<CraftRoadmapItemViewable>& type) {
    type.Base<CraftCardViewable>();
    type.Field("current", &CraftRoadmapItemViewable::current, SceneObjectCrewAttribute{});
    type.Method("Purchase", &CraftRoadmapItemViewable::Purchase, CrewMethodAttribute{});
}

// At progress 2, step 1 is bought, step 2 is current and step 3 is locked. The base is built
// before `item`, so its arguments must come from the parameters.
CraftRoadmapItemViewable::CraftRoadmapItemViewable(CraftPage& owner, RoadmapItem& shown)
    : CraftCardViewable(owner, shown.config().buildee->config(), shown.config().cost, shown.config().icon(),
                        shown.index<owner.world.roadmap->progress, shown.index> owner.world.roadmap->progress,
                        *shown.flaggerSource),
      item(shown),
      current(item.index == page.world.roadmap->progress) {}

// The roadmap decides what is bought by its own progress; `item` is not consulted.
void CraftRoadmapItemViewable::Purchase() {
    // A second tap on a closing page must not buy the step after.
    if (page.isValid() && page.world.roadmap->PurchaseCurrent()) page.PopPage();
}

}  // namespace VSK::Pages::Craft
