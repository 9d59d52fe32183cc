/*
 * Runs a recipe from locked, through unlocked, to purchased, and keeps its flag in step. OnContext
 * ties the flag to the recipe's two states and the world's coins, so Unlock, LoadData and Purchase
 * need not touch it. Purchase pays first, then adds the plant to the world and marks the recipe as
 * bought.
 */
#include "game/lab/lab_recipe.h"

#include "game/flagger/flagger.h"
#include "game/lab/lab.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

void LabRecipeData::Describe(Type<LabRecipeData>& type) {
    type.Field("key", &LabRecipeData::key, JsonDataAttribute{});
    type.Field("unlocked", &LabRecipeData::unlocked, JsonDataAttribute{});
    type.Field("purchased", &LabRecipeData::purchased, JsonDataAttribute{});
}

void LabRecipeConfig::Describe(Type<LabRecipeConfig>& type) {
    type.Base<Config>();
    type.Field("cost", &LabRecipeConfig::cost);
    type.Field("result", &LabRecipeConfig::result, Required{});
    type.Field("plants", &LabRecipeConfig::plants);
}

std::vector<const PlantConfig*> LabRecipeConfig::mix() const {
    std::vector<const PlantConfig*> kinds;
    for (const PlantEntry* plant : plants) kinds.push_back(&plant->config());
    return kinds;
}

void LabRecipeConfig::OnEditorValidate() {
    if (key() != object().name) throw std::invalid_argument("a recipe goes by its object's name, and takes no '_key'");
    RequireAtLeast(cost, 0, "cost");
    if (std::ssize(plants) < Lab::kSmallestMix) throw std::invalid_argument("a recipe needs at least two 'plants'");
}

void LabRecipe::OnContext() {
    const World& world = World::Of(context());
    flaggerSource = &world.GetFlaggerSource("craft/lab/item_" + config().key());

    // All three must hold. At a cost of 500, an unlocked recipe is flagged at 500 coins but not at
    // 499.
    const auto refresh = [this, &world] { flaggerSource->Set(unlocked && !purchased && world.coins >= config().cost); };
    // Its own states, which go with it.
    unlocked.onChanged.AddListener(refresh);
    purchased.onChanged.AddListener(refresh);
    // The coins belong to the world, not to the recipe, so the context holds this subscription.
    context().Keep(world.coins.onChanged.Subscribe(refresh));
    // The listeners run only on later changes, so the first value is set here.
    refresh();
}

bool LabRecipe::Check(LabMix plants) const {
    // Counts repeats as well: {A, A, B} matches {B, A, A}, but neither {A, B, B} nor {A, B}.
    return std::ranges::is_permutation(config().mix(), plants);
}

Buildee* LabRecipe::Purchase() {
    World& world = World::Of(context());
    // Payment is tried last, so a locked or already bought recipe returns before any coins are
    // taken.
    if (!unlocked || purchased || !world.TryPurchaseCoin(config().cost, "unlock")) return nullptr;

    Buildee& plant = world.AddNewBuildee(config().result->config());
    purchased.SetValue(true);
    Analytics().NewDesignEvent("page_craft:craft_unlock_labPlant:" + config().key());
    return &plant;
}

double LabRecipe::GetFusionCost() const {
    return context().Require<Lab>().config().GetCost(config().mix());
}

void LabRecipe::LoadData(const LabRecipeData& data) {
    unlocked.SetValue(data.unlocked);
    purchased.SetValue(data.purchased);
}

}  // namespace VSK
