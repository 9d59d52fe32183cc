/*
 * Declares the boost kinds, each an item paired with a config. The config names its item class
 * through KindConfig, so the configs listed in BoostConfig decide which kinds a game has.
 */
#pragma once

#include "game/boost/boost.h"

namespace VSK {

// Declared ahead because each item names its config and each config names its item.
class BlessBoostItemConfig;
class FasterBoostItemConfig;
class MushroomBoostItemConfig;

/// Now and then a new cup is worth several.
class BlessBoostItem final : public BoostItemOf<BlessBoostItemConfig> {
public:
    void OnContext() override;
};

class BlessBoostItemConfig final : public KindConfig<BoostItemConfig, BlessBoostItem> {
public:
    static void Describe(Type<BlessBoostItemConfig>& type);

    // A share from 0 to 1, rolled separately for each new tea.
    float chance = 0.1f;
    int multiplier = 3;

    void OnEditorValidate() override;
};

/// The tea machine counts faster.
class FasterBoostItem final : public BoostItemOf<FasterBoostItemConfig> {
    // Called while inactive too, which is how the step gets back to 1.
    void OnTick() override;
};

class FasterBoostItemConfig final : public KindConfig<BoostItemConfig, FasterBoostItem> {
public:
    static void Describe(Type<FasterBoostItemConfig>& type);

    // Replaces the machine's step rather than adding to it, so 1 would change nothing.
    int timerStep = 2;

    void OnEditorValidate() override {
        BoostItemConfig::OnEditorValidate();
        RequireAtLeast(timerStep, 1, "timerStep");
    }
};

/// Turbines make more; they ask for themselves.
class MushroomBoostItem final : public BoostItemOf<MushroomBoostItemConfig> {};

class MushroomBoostItemConfig final : public KindConfig<BoostItemConfig, MushroomBoostItem> {
public:
    static void Describe(Type<MushroomBoostItemConfig>& type);

    // Kept at 1 or more by the check below, so the boost cannot lower a turbine's output.
    float multiplier = 2;

    void OnEditorValidate() override;
};

}  // namespace VSK
