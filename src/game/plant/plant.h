#pragma once

#include "game/buildee/buildee_viewable.h"
#include "game/buildee/upgradable_buildee.h"
#include "game/tea/tea.h"

namespace VSK {

class PlantConfig : public UpgradableBuildeeConfig {
public:
    static void Describe(Type<PlantConfig>& type);

    const TeaEntry* tea = nullptr;
    const NumberFunction* price = nullptr;  ///< Of a cup, by level.
    const Sprite* icon = nullptr;           ///< Stands in for `buildeeIcon` where that is not set.

    void OnEditorValidate() override;
};

class PlantEntry final : public BuildeeEntryOf<PlantConfig> {};

/// Grows one kind of tea, whose price rises with its level.
class Plant : public BuildeeOf<PlantConfig, UpgradableBuildee>, public ITeaCreator, public IMovable, public IStorable {
public:
    bool activated() const override { return Buildee::activated(); }
    const NumberFunction& price() const override { return *config().price; }
    const TeaConfig& teaKind() const override { return config().tea->config(); }
    std::shared_ptr<Tea> CreateTea() override { return Tea::Brew(*this, teaKind(), Yield()); }
    std::shared_ptr<Page> GetPage() override;
};

template <class T>
using PlantOf = BuildeeOf<T, Plant>;

class PlantViewable : public BuildeeViewable {
public:
    Plant& plant() const { return static_cast<Plant&>(buildee()); }
};

}  // namespace VSK
