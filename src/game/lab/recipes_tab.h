/*
 * Declares the models behind the recipes tab, from the tab to its rows to the plants in each row,
 * with an empty view class for each. The models refer to the Lab, its recipes and the plant
 * configs without owning them, so those must outlive them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/reactive/view.h"
#include "game/lab/lab.h"

namespace VSK::Pages::LabPage {

class RecipeItemPlantViewable final : public Viewable {
public:
    static void Describe(Type<RecipeItemPlantViewable>& type);

    explicit RecipeItemPlantViewable(const PlantConfig& shown) : name(shown.title), icon(shown.icon), plant(shown) {}

    std::string name;
    const Sprite* icon;
    const PlantConfig& plant;
};

class RecipeItemViewable final : public Viewable {
public:
    static void Describe(Type<RecipeItemViewable>& type);

    explicit RecipeItemViewable(LabRecipe& shown);

    std::string name;
    std::vector<std::shared_ptr<RecipeItemPlantViewable>> plants;
    // Must stay declared before `locked`, which is constructed with it as its source; members are
    // initialised in this order.
    StateSelector<bool> unlocked;
    StateSelector<bool> locked;
    const Sprite* icon;
    LabRecipe& recipe;
};

/// Every recipe of the lab, those that have been found first.
class RecipesTabViewable final : public Viewable {
public:
    static void Describe(Type<RecipesTabViewable>& type);

    // The list is filled in the body, once `lab` is bound, because UpdateRecipes reads it.
    explicit RecipesTabViewable(Lab& shown) : lab(shown) { UpdateRecipes(); }

    StateList<std::shared_ptr<RecipeItemViewable>> recipes;
    Lab& lab;

    void UpdateRecipes();
};

class RecipeItemPlantView final : public ViewOf<RecipeItemPlantViewable> {};

class RecipeItemView final : public ViewOf<RecipeItemViewable> {};

class RecipesTabView final : public ViewOf<RecipesTabViewable> {};

}  // namespace VSK::Pages::LabPage
