#pragma once

#include "game/buildee/buildee_viewable.h"
#include "game/buildee/upgradable_buildee.h"

namespace Engine {
struct AudioClip;
}

namespace VSK {

class TurbineConfig : public UpgradableBuildeeConfig {
public:
    static void Describe(Type<TurbineConfig>& type);

    const NumberFunction* energy = nullptr;  ///< Per step, by level.
    int time = 0;                            ///< Game ticks between steps.
    int maxTime = 0;                         ///< The size of the store, in game ticks of production.
    const AudioClip* audioMushroomCollect = nullptr;

    void OnEditorValidate() override;
};

class TurbineEntry final : public BuildeeEntry {};

/// Fills a store with energy for the player to collect. A store that is found full pays half by itself.
class Turbine : public BuildeeOf<TurbineConfig, UpgradableBuildee>,
                public IComebackEnergy,
                public IMovable,
                public IStorable {
public:
    static void Describe(Type<Turbine>& type);

    State<double> energy;
    int timer = 0;  ///< Game ticks counted towards the next step.

    const NumberFunction& price() const override { return *config().energy; }
    double GetMaxEnergy() const { return GetComebackEnergy(config().maxTime); }
    double GetComebackEnergy(int ticks) const override;

    void CollectEnergy();
    void OnTap() override;
    std::shared_ptr<Page> GetPage() override;

private:
    void OnTick() override;
    void Load(const JsonData& data) override;
};

template <class T>
using TurbineOf = BuildeeOf<T, Turbine>;

class TurbineViewable : public BuildeeViewable {
public:
    static void Describe(Type<TurbineViewable>& type);

    StateSelector<std::string> energy;
    StateSelector<bool> canCollect;
    Event<> OnCollected;

    Turbine& turbine() const { return static_cast<Turbine&>(buildee()); }
    void CollectEnergy();

private:
    void Setup() override;
};

struct CollectTurbineEnergySignal : Signal {
    Turbine& turbine;
    double energy = 0;
};

}  // namespace VSK
