#pragma once

#include <memory>

#include "game/tutorial/hint_tutorial.h"

namespace VSK {

class Lab;
class LabPurchaseTutorial;
class LabTutorial;
class PlantEntry;
class RoadmapPurchaseTutorial;
class TeaBookButtonTutorial;
class TeaEntry;

class RoadmapPurchaseTutorialConfig final : public KindConfig<TutorialConfig, RoadmapPurchaseTutorial> {
public:
    static void Describe(Type<RoadmapPurchaseTutorialConfig>& type);

    const BuildeeEntry* buildee = nullptr;
    const CueletStepConfig* openCraftStep = nullptr;
    const CueletStepConfig* selectRoadmapStep = nullptr;
    const CueletStepConfig* selectItemStep = nullptr;
};

/// Leads to a building of the roadmap, while it is next and the coins are there.
class RoadmapPurchaseTutorial final : public HintTutorialOf<RoadmapPurchaseTutorialConfig> {
public:
    void OnContext() override;

private:
    void Check() const;
};

class LabPurchaseTutorialConfig final : public KindConfig<TutorialConfig, LabPurchaseTutorial> {
public:
    static void Describe(Type<LabPurchaseTutorialConfig>& type);

    const PlantEntry* plant = nullptr;
    const CueletStepConfig* openCraftStep = nullptr;
    const CueletStepConfig* selectLabStep = nullptr;
    const CueletStepConfig* selectItemStep = nullptr;
};

/// Leads to a blend that has been found, while the coins are there.
class LabPurchaseTutorial final : public HintTutorialOf<LabPurchaseTutorialConfig> {
public:
    void OnContext() override;

private:
    void Check() const;
};

class TeaBookButtonTutorialConfig final : public KindConfig<TutorialConfig, TeaBookButtonTutorial> {
public:
    static void Describe(Type<TeaBookButtonTutorialConfig>& type);

    const TeaEntry* tea = nullptr;
    int level = 0;         ///< Counted from 0.
    int roadmapIndex = 0;  ///< The roadmap's progress from which it shows.
    const CueletStepConfig* selectTeaBookStep = nullptr;
    const CueletStepConfig* selectItemStep = nullptr;

    void OnEditorValidate() override {
        RequireAtLeast(level, 0, "level");
        RequireAtLeast(roadmapIndex, 0, "roadmapIndex");
    }
};

/// Leads to one level of one tea in the book, while the energy is there.
class TeaBookButtonTutorial final : public HintTutorialOf<TeaBookButtonTutorialConfig> {
public:
    void OnContext() override;

private:
    void Check() const;
};

class LabTutorialConfig final : public KindConfig<TutorialConfig, LabTutorial> {
public:
    static void Describe(Type<LabTutorialConfig>& type);

    const PlantEntry* plant1 = nullptr;
    const PlantEntry* plant2 = nullptr;
    double fusionPoint = 0;  ///< What the pair costs to fuse.
    const CueletStepConfig* selectLabStep = nullptr;
    const CueletStepConfig* selectCombineStep = nullptr;
    const CueletStepConfig* selectPlant1Step = nullptr;
    const CueletStepConfig* selectPlant2Step = nullptr;
    const CueletStepConfig* selectInfuseStep = nullptr;

    void OnEditorValidate() override { RequireAtLeast(fusionPoint, 0, "fusionPoint"); }
};

/// Leads through the fusion of one pair of plants, and meanwhile keeps all others out of the mix.
class LabTutorial final : public HintTutorialOf<LabTutorialConfig> {
public:
    void OnContext() override;

private:
    bool IsDue() const;
    void AddSteps(Cuelet& hint) const;
    void RemoveStrayPlant(Lab& lab) const;
};

}  // namespace VSK
