#pragma once

#include <memory>
#include <vector>

#include "game/numbers/level.h"
#include "game/tea/tea.h"
#include "game/world/entity.h"

namespace Engine {
struct AudioClip;
}

namespace VSK {

class FlaggerSource;

struct TeaBookItemData {
    static void Describe(Type<TeaBookItemData>& type);

    LevelData level;
};

struct TeaBookData {
    static void Describe(Type<TeaBookData>& type);

    JsonMap<TeaBookItemData> items;
};

class TeaBookItemConfig final : public Config {
public:
    static void Describe(Type<TeaBookItemConfig>& type);

    const TeaEntry* tea = nullptr;
    const LevelConfig* level = nullptr;  ///< Its costs are in energy.
    /// The share that is added to a cup's price, by level. Defaults to the curve on the same object.
    const NumberFunction* multiplier = nullptr;

    void OnEditorValidate() override;
};

class TeaBookConfig final : public Config {
public:
    static void Describe(Type<TeaBookConfig>& type);

    const AudioClip* audioUpgrade = nullptr;
    const AudioClip* audioTeaBookInfo = nullptr;
    std::vector<const TeaBookItemConfig*> items;

    void OnEditorValidate() override;
};

/// The book's entry for one kind of tea, whose levels are bought with energy and raise the price of its cups.
class TeaBookItem final : public ThingOf<TeaBookItemConfig>, public IUpgradable, public ISaveable<TeaBookItemData> {
public:
    FlaggerSource* flagger = nullptr;  ///< On while it is unlocked and the energy for its next level is there.
    StateSelector<bool> unlocked;      ///< While an activated maker in the garden makes this tea.

    const TeaConfig& teaKind() const { return config().tea->config(); }
    double GetMultiplier() const { return price().GetAt(level_->level); }

    Level& level() const override { return *level_; }
    const NumberFunction& price() const override { return *config().multiplier; }
    bool TryUpgrade() override;

    TeaBookItemData SaveData() const override { return {level_->SaveData()}; }
    void LoadData(const TeaBookItemData& data) override { level_->LoadData(data.level); }
    void OnContext() override;

private:
    void OnLevelUp();

    std::shared_ptr<Level> level_;
};

/// A world's catalogue of teas.
class TeaBook final : public ThingOf<TeaBookConfig>, public ISaveable<TeaBookData> {
public:
    std::vector<std::shared_ptr<TeaBookItem>> items;
    /// What the activated makers in the garden make, each kind once: found once for each change of the garden, and
    /// not once for each entry, since a garden may hold thousands of buildings.
    StateSelector<std::vector<const TeaConfig*>> madeTeas;

    /// Null for a tea that the book does not list.
    TeaBookItem* GetItem(const TeaConfig& tea) const;
    /// What the cup fetches with the bonus of its entry.
    double GetPriceWithBonus(const Tea& tea) const;

    TeaBookData SaveData() const override;
    void LoadData(const TeaBookData& data) override;
    void OnContext() override;
};

}  // namespace VSK
