/*
 * Turns the lab's recipes into rows for the recipes tab. Each row copies its result's title and
 * icon and makes a card for each plant of the mix, while its locked and unlocked flags follow the
 * recipe. UpdateRecipes makes the rows afresh and replaces the whole list.
 */
#include "game/lab/recipes_tab.h"

#include "corvane/langer/langer_text.h"
#include "corvane/list/list_loader.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"

namespace VSK::Pages::LabPage {

void RecipeItemPlantViewable::Describe(Type<RecipeItemPlantViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &RecipeItemPlantViewable::name, LangerTextCrewAttribute{});
    type.Field("icon", &RecipeItemPlantViewable::icon, ImageCrewAttribute{});
}

void RecipeItemViewable::Describe(Type<RecipeItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &RecipeItemViewable::name, LangerTextCrewAttribute{});
    type.Field("plants", &RecipeItemViewable::plants, ListLoaderCrewAttribute{});
    type.Field("unlocked", &RecipeItemViewable::unlocked, SceneObjectCrewAttribute{});
    type.Field("locked", &RecipeItemViewable::locked, SceneObjectCrewAttribute{});
    type.Field("icon", &RecipeItemViewable::icon, ImageCrewAttribute{});
}

RecipeItemViewable::RecipeItemViewable(LabRecipe& shown)
    : name(shown.config().result->config().title),
      unlocked(shown.unlocked),
      locked([this] { return !unlocked; }, unlocked),
      icon(shown.config().result->config().icon),
      recipe(shown) {
    // Cards keep the order of the config, and a plant listed twice gets two cards.
    for (const PlantEntry* plant : recipe.config().plants) {
        plants.push_back(std::make_shared<RecipeItemPlantViewable>(plant->config()));
    }
}

void RecipesTabViewable::Describe(Type<RecipesTabViewable>& type) {
    type.Base<Viewable>();
    type.Field("recipes", &RecipesTabViewable::recipes, ListLoaderCrewAttribute{});
}

void RecipesTabViewable::UpdateRecipes() {
    std::vector<std::shared_ptr<RecipeItemViewable>> rows;
    for (const auto& recipe : lab.recipes) rows.push_back(std::make_shared<RecipeItemViewable>(*recipe));
    // Being stable, the partition keeps the lab's order within each group: locked A, found B,
    // locked C, found D become B, D, A, C.
    std::ranges::stable_partition(rows, [](const auto& row) { return row->unlocked.value(); });
    recipes.SetValue(std::move(rows));
}

}  // namespace VSK::Pages::LabPage
