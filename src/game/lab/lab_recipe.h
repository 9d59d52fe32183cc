#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/plant/plant.h"

namespace VSK {

class FlaggerSource;

/// Kinds of plant that are fused together.
using LabMix = std::span<const PlantConfig* const>;

struct LabRecipeData {
    static void Describe(Type<LabRecipeData>& type);

    std::string key;
    bool unlocked = false;
    bool purchased = false;
};

class LabRecipeConfig final : public Config {
public:
    static void Describe(Type<LabRecipeConfig>& type);

    double cost = 0;  ///< Coins for the plant, once the recipe is found.
    const PlantEntry* result = nullptr;
    std::vector<const PlantEntry*> plants;

    std::vector<const PlantConfig*> mix() const;

    void OnEditorValidate() override;
};

/// A blend that the player finds in the lab, and may then buy once.
class LabRecipe final : public ThingOf<LabRecipeConfig>, public ISaveable<LabRecipeData> {
public:
    State<bool> unlocked;
    State<bool> purchased;
    /// On while it can be bought and the coins are there.
    FlaggerSource* flaggerSource = nullptr;

    /// In any order.
    bool Check(LabMix plants) const;
    void Unlock() { unlocked.SetValue(true); }
    /// Null when it is locked, is bought already, or the coins fall short.
    Buildee* Purchase();
    double GetFusionCost() const;

    LabRecipeData SaveData() const override { return {config().key(), unlocked, purchased}; }
    void LoadData(const LabRecipeData& data) override;
    void OnContext() override;
};

}  // namespace VSK
