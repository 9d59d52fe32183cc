#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "game/buildee/buildee_viewable.h"
#include "game/lab/lab_recipe.h"

namespace Engine {
struct AudioClip;
}

namespace VSK {

class Lab;
class LabViewable;

enum class LabState : std::int32_t { Idle, Infusing, Finished, Cooldown };

/// A mix that has been tried, as the types of its plants.
struct LabCustomRecipeData {
    static void Describe(Type<LabCustomRecipeData>& type);

    std::vector<std::string> plants;

    /// Whether the given mix holds all of this one.
    bool Check(LabMix mix) const;
};

struct LabData {
    static void Describe(Type<LabData>& type);

    std::vector<std::string> plants;
    JsonMap<LabRecipeData> recipes;
    std::vector<LabCustomRecipeData> customRecipes;
};

struct LabRecipeIngredient {
    static void Describe(Type<LabRecipeIngredient>& type);

    const PlantEntry* plant = nullptr;
    int cost = 0;  ///< Fusion points.
};

class LabConfig final : public BuildeeKindConfig<BuildeeConfig, Lab, LabViewable> {
public:
    static void Describe(Type<LabConfig>& type);

    int maxPlants = 2;
    int fusionTime = 0;  ///< In game ticks, like `cooldown`.
    int cooldown = 0;
    /// Gems, by the ticks still to run.
    const NumberFunctionEntry* skipInfuseCost = nullptr;
    const NumberFunctionEntry* skipCooldownCost = nullptr;
    std::vector<LabRecipeIngredient> ingredients;
    std::vector<const LabRecipeConfig*> recipes;  ///< The first that matches a mix wins.
    const AudioClip* audioShitPlant = nullptr;    ///< A failed fusion.
    const AudioClip* audioNewPlant = nullptr;
    const AudioClip* audioInfuseClick = nullptr;
    const AudioClip* audioInfuse = nullptr;
    const AudioClip* audioLabInfo = nullptr;

    /// In fusion points; a plant that is not among the ingredients adds nothing.
    int GetCost(LabMix mix) const;

    void OnEditorValidate() override;
};

/// Fuses kinds of plant, for fusion points and a wait, to find the recipes of new ones. It tries no mix twice.
class Lab final : public BuildeeOf<LabConfig>, public IMovable {
public:
    static constexpr int kSmallestMix = 2;

    static void Describe(Type<Lab>& type);

    std::vector<std::shared_ptr<LabRecipe>> recipes;
    StateSelector<LabRecipe*> result;  ///< Null for a mix that matches no recipe.
    StateList<const PlantConfig*> plants;
    State<LabState> state;
    State<int> leftTime;  ///< Game ticks of the fusion or the cooldown.
    Event<const PlantConfig&> onPlantAdded;
    Event<const PlantConfig&> onPlantRemoved;
    FlaggerSource* flaggerSource = nullptr;  ///< On while a fusion waits to be claimed.
    std::vector<LabCustomRecipeData> customRecipes;

    // The mix changes only while the lab is idle.
    bool AddPlant(const PlantConfig& plant);
    bool RemovePlant(const PlantConfig& plant);
    void ClearPlants();

    int GetInfuseCost() const { return config().GetCost(plants.value()); }
    bool Infuse();
    /// Only a success is followed by a cooldown.
    void Claim();

    double GetSkipInfusingCost() const { return GetSkipCost(*config().skipInfuseCost); }
    double GetSkipCooldownCost() const { return GetSkipCost(*config().skipCooldownCost); }
    void SkipInfusing();
    void SkipCooldown();

    void PassedTicks(int ticks) override;
    std::shared_ptr<Page> GetPage() override;
    void OnContext() override;

private:
    void Setup() override;
    void OnTick() override;
    void Save(JsonData& data) const override;
    void Load(const JsonData& data) override;

    LabRecipe* FindRecipe() const;
    double GetSkipCost(const NumberFunctionEntry& curve) const;
    void FinishFusion();
    void RemindWhenReady(bool paused) const;
    void LoadMix(const std::vector<std::string>& types);
    void LoadTriedMixes(std::vector<LabCustomRecipeData> tried);
};

class LabViewable final : public BuildeeViewable {
public:
    static void Describe(Type<LabViewable>& type);

    StateSelector<bool> isInfusing;
    StateSelector<bool> isFinished;

    Lab& lab() const { return static_cast<Lab&>(buildee()); }

private:
    void Setup() override;
};

struct LabPlantsChangedSignal : Signal {
    Lab& lab;
};

struct InfuseSignal : Signal {
    Lab& lab;
};

/// A recipe was found.
struct LabClaimSignal : Signal {
    LabRecipe& recipe;
};

}  // namespace VSK
