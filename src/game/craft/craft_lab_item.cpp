#include "game/craft/craft_lab_item.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/craft/craft_page.h"
#include "game/flagger/flagger.h"
#include "game/lab/lab_recipe.h"
#include "game/numbers/number.h"

namespace VSK::Pages::Craft {

void CraftLabItemViewable::Describe(Type<CraftLabItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &CraftLabItemViewable::name, LangerTextCrewAttribute{});
    type.Field("description", &CraftLabItemViewable::description, LangerTextCrewAttribute{});
    type.Field("price", &CraftLabItemViewable::price, TextCrewAttribute{});
    type.Field("buildeeIcon", &CraftLabItemViewable::buildeeIcon, ImageCrewAttribute{});
    type.Field("notPurchased", &CraftLabItemViewable::notPurchased, SceneObjectCrewAttribute{});
    type.Field("purchased", &CraftLabItemViewable::purchased, SceneObjectCrewAttribute{});
    type.Field("locked", &CraftLabItemViewable::locked, SceneObjectCrewAttribute{});
    type.Field("flagger", &CraftLabItemViewable::flagger, ViewCrewAttribute{});
    type.Method("Purchase", &CraftLabItemViewable::Purchase, CrewMethodAttribute{});
}

CraftLabItemViewable::CraftLabItemViewable(CraftPage& owner, LabRecipe& shown)
    : page(owner),
      recipe(shown),
      name(recipe.config().result->config().title),
      description(recipe.config().result->config().description),
      price(FormatNumber(recipe.config().cost)),
      buildeeIcon(recipe.config().result->config().buildeeIcon),
      notPurchased(recipe.unlocked && !recipe.purchased),
      purchased(recipe.unlocked && recipe.purchased),
      locked(!recipe.unlocked),
      flagger(std::make_shared<FlaggerStateViewable>(*recipe.flaggerSource)) {}

void CraftLabItemViewable::Purchase() {
    if (page.isValid() && recipe.Purchase()) page.PopPage();
}

}  // namespace VSK::Pages::Craft
