#include "game/craft/craft_roadmap_item.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "engine/render/sprite.h"
#include "game/craft/craft_page.h"
#include "game/flagger/flagger.h"
#include "game/numbers/number.h"
#include "game/roadmap/roadmap.h"
#include "game/world/world.h"

namespace VSK::Pages::Craft {

void CraftRoadmapItemViewable::Describe(Type<CraftRoadmapItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &CraftRoadmapItemViewable::name, LangerTextCrewAttribute{});
    type.Field("description", &CraftRoadmapItemViewable::description, LangerTextCrewAttribute{});
    type.Field("price", &CraftRoadmapItemViewable::price, TextCrewAttribute{});
    type.Field("buildeeIcon", &CraftRoadmapItemViewable::buildeeIcon, ImageCrewAttribute{});
    type.Field("current", &CraftRoadmapItemViewable::current, SceneObjectCrewAttribute{});
    type.Field("purchased", &CraftRoadmapItemViewable::purchased, SceneObjectCrewAttribute{});
    type.Field("locked", &CraftRoadmapItemViewable::locked, SceneObjectCrewAttribute{});
    type.Field("flagger", &CraftRoadmapItemViewable::flagger, ViewCrewAttribute{});
    type.Method("Purchase", &CraftRoadmapItemViewable::Purchase, CrewMethodAttribute{});
}

CraftRoadmapItemViewable::CraftRoadmapItemViewable(CraftPage& owner, RoadmapItem& shown)
    : page(owner),
      item(shown),
      name(item.config().buildee->config().title),
      description(item.config().buildee->config().description),
      price(FormatNumber(item.config().cost)),
      buildeeIcon(item.config().icon()),
      current(item.index == page.world.roadmap->progress),
      purchased(item.index < page.world.roadmap->progress),
      locked(item.index > page.world.roadmap->progress),
      flagger(std::make_shared<FlaggerStateViewable>(*item.flaggerSource)) {}

void CraftRoadmapItemViewable::Purchase() {
    // A second tap on a closing page must not buy the step after.
    if (page.isValid() && page.world.roadmap->PurchaseCurrent()) page.PopPage();
}

}  // namespace VSK::Pages::Craft
