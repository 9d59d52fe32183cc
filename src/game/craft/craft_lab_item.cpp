/*
 * Turns a lab recipe into a craft card and passes a tap on to the recipe's purchase.
 */
#include "game/craft/craft_lab_item.h"

#include "corvane/members/scene_members.h"
#include "game/craft/craft_page.h"
#include "game/lab/lab_recipe.h"

namespace VSK::Pages::Craft {

void CraftLabItemViewable::Describe(Type<CraftLabItemViewable>& type) {
    type.Base<CraftCardViewable>();
    type.Field("notPurchased", &CraftLabItemViewable::notPurchased, SceneObjectCrewAttribute{});
    type.Method("Purchase", &CraftLabItemViewable::Purchase, CrewMethodAttribute{});
}

// A recipe that is not unlocked shows as locked even if it is marked purchased, so just one of
// `locked`, `purchased` and `notPurchased` is true.
CraftLabItemViewable::CraftLabItemViewable(CraftPage& owner, LabRecipe& shown)
    : CraftCardViewable(owner, shown.config().result->config(), shown.config().cost,
                        shown.config().result->config().buildeeIcon, shown.unlocked && shown.purchased, !shown.unlocked,
                        *shown.flaggerSource),
      recipe(shown),
      notPurchased(recipe.unlocked && !recipe.purchased) {}

void CraftLabItemViewable::Purchase() {
    // The page is checked first, so a tap while it closes buys nothing. A refused purchase leaves
    // it open.
    if (page.isValid() && recipe.Purchase()) page.PopPage();
}

}  // namespace VSK::Pages::Craft
