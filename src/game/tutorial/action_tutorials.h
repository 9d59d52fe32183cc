#pragma once

#include <memory>

#include "game/tutorial/hint_tutorial.h"

namespace VSK {

class ChestRewardTutorial;
class CollectTeaTutorial;
class Honey;
class HoneyCraftTutorial;
class MushroomCraftTutorial;
class UpgradeBuildeeTutorial;
class UpgradeButtonTutorial;

class CollectTeaTutorialConfig final : public KindConfig<TutorialConfig, CollectTeaTutorial> {
public:
    static void Describe(Type<CollectTeaTutorialConfig>& type);

    const CueletStepConfig* collectTeaStep = nullptr;
};

/// Points at the first cup until it is sold.
class CollectTeaTutorial final : public HintTutorialOf<CollectTeaTutorialConfig> {
public:
    static void Describe(Type<CollectTeaTutorial>& type);

    bool teaCollected = false;

    void OnContext() override;
};

class HoneyCraftTutorialConfig final : public KindConfig<TutorialConfig, HoneyCraftTutorial> {
public:
    static void Describe(Type<HoneyCraftTutorialConfig>& type);

    const CueletStepConfig* honeyStep = nullptr;
};

/// Points at the first full honey pot.
class HoneyCraftTutorial final : public HintTutorialOf<HoneyCraftTutorialConfig> {
public:
    static void Describe(Type<HoneyCraftTutorial>& type);

    bool shown = false;

    void OnContext() override;

private:
    void PointAt(const Honey* honey);
};

class MushroomCraftTutorialConfig final : public KindConfig<TutorialConfig, MushroomCraftTutorial> {
public:
    static void Describe(Type<MushroomCraftTutorialConfig>& type);

    const BuildeeEntry* buildee = nullptr;
    const CueletStepConfig* mushroomStep = nullptr;
};

/// Points at the first turbine of a kind until its energy is collected.
class MushroomCraftTutorial final : public HintTutorialOf<MushroomCraftTutorialConfig> {
public:
    static void Describe(Type<MushroomCraftTutorial>& type);

    bool shown = false;

    void OnContext() override;
};

class UpgradeButtonTutorialConfig final : public KindConfig<TutorialConfig, UpgradeButtonTutorial> {
public:
    static void Describe(Type<UpgradeButtonTutorialConfig>& type);

    const CueletStepConfig* step = nullptr;
    int roadmapIndex = 0;  ///< The roadmap's progress from which it shows.

    void OnEditorValidate() override { RequireAtLeast(roadmapIndex, 0, "roadmapIndex"); }
};

/// Points at the best upgrade until that button has been used.
class UpgradeButtonTutorial final : public HintTutorialOf<UpgradeButtonTutorialConfig> {
public:
    static void Describe(Type<UpgradeButtonTutorial>& type);

    bool shown = false;

    void OnContext() override;
};

class ChestRewardTutorialConfig final : public KindConfig<TutorialConfig, ChestRewardTutorial> {
public:
    static void Describe(Type<ChestRewardTutorialConfig>& type);

    const BuildeeEntry* buildee = nullptr;
    const CueletStepConfig* selectBuildeeStep = nullptr;
    const CueletStepConfig* openBuildeeStep = nullptr;
    const CueletStepConfig* selectUpgradeStep = nullptr;
};

/// Leads to the first gift of a new chest.
class ChestRewardTutorial final : public HintTutorialOf<ChestRewardTutorialConfig> {
public:
    void OnContext() override;

private:
    void LeadTo(const Buildee* chest) const;
};

class UpgradeBuildeeTutorialConfig final : public KindConfig<TutorialConfig, UpgradeBuildeeTutorial> {
public:
    static void Describe(Type<UpgradeBuildeeTutorialConfig>& type);

    const BuildeeEntry* buildee = nullptr;
    int level = 0;  ///< Counted from 0.
    const CueletStepConfig* selectBuildeeStep = nullptr;
    const CueletStepConfig* openBuildeeStep = nullptr;
    const CueletStepConfig* selectUpgradeStep = nullptr;

    void OnEditorValidate() override { RequireAtLeast(level, 0, "level"); }
};

/// Leads to one level of one building, while the coins are there.
class UpgradeBuildeeTutorial final : public HintTutorialOf<UpgradeBuildeeTutorialConfig> {
public:
    void OnContext() override;

private:
    void Check() const;
};

}  // namespace VSK
