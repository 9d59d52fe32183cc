#pragma once

#include <span>

#include "game/buildee/buildee_viewable.h"
#include "game/buildee/upgradable_buildee.h"
#include "game/tea/tea.h"

namespace VSK {

class TeaMachine;
class TeaMachineViewable;

class TeaMachineConfig final : public BuildeeKindConfig<UpgradableBuildeeConfig, TeaMachine, TeaMachineViewable> {
public:
    static void Describe(Type<TeaMachineConfig>& type);

    int createTime = 0;  ///< Game ticks between cups.
    const NumberFunction* teaPrice = nullptr;
    const TeaEntry* tea = nullptr;

    void OnEditorValidate() override;
};

/// The teapot house. It asks each activated tea creator in turn, itself included, for a cup; away from the game it
/// earns half as much.
class TeaMachine final : public BuildeeOf<TeaMachineConfig, UpgradableBuildee>,
                         public ITeaCreator,
                         public IComebackCoin {
public:
    int timerStep = 1;
    int createTimer = 0;  ///< Game ticks counted towards the next cup.
    unsigned counter = 0;

    bool activated() const override { return Buildee::activated(); }
    const NumberFunction& price() const override { return *config().teaPrice; }
    const TeaConfig& teaKind() const override { return config().tea->config(); }
    std::shared_ptr<Tea> CreateTea() override { return Tea::Brew(*this, teaKind(), Yield()); }
    std::shared_ptr<Page> GetPage() override;

    double GetComebackCoin(int ticks) const override;
    double GetComebackCoin(std::span<ITeaCreator* const> teaCreators, int ticks) const;

private:
    void OnTick() override;
};

class TeaMachineViewable final : public BuildeeViewable {
public:
    TeaMachine& teaMachine() const { return static_cast<TeaMachine&>(buildee()); }
};

}  // namespace VSK
