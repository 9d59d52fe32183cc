#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "game/save/payload_owner.h"

namespace Engine {
class Sprite;
struct AudioClip;
}  // namespace Engine

namespace VSK {

class AdButtonViewable;
class MushroomBoostItem;

struct BoostItemData {
    static void Describe(Type<BoostItemData>& type);

    int leftTime = 0;
    JsonData data;
};

struct BoostData {
    static void Describe(Type<BoostData>& type);

    JsonMap<BoostItemData> items;
};

class BoostItemConfig : public Config, public IThingCreator {
public:
    static void Describe(Type<BoostItemConfig>& type);

    std::string title;  ///< A text key, like `description`.
    std::string description;
    int time = 0;  ///< In game ticks.

    void OnEditorValidate() override;
    std::string adKey;
    const AudioClip* audioActive = nullptr;
    const Sprite* icon = nullptr;
};

/// A bonus that an ad starts. Its time passes only while the game runs.
class BoostItem : public ThingOf<BoostItemConfig>, public PayloadOwner, public ISaveable<BoostItemData> {
public:
    State<bool> isActive;  ///< Follows `leftTime` at each tick.
    std::shared_ptr<AdButtonViewable> adButton;
    int leftTime = 0;

    /// Starts it afresh; what was left is not added.
    void Active();
    void _Tick();

    BoostItemData SaveData() const override { return {leftTime, SavePayload(*this)}; }
    void LoadData(const BoostItemData& data) override;
    void OnContext() override;

protected:
    virtual void OnTick() {}
};

template <class T>
using BoostItemOf = ThingOf<T, BoostItem>;

class BoostConfig final : public Config {
public:
    static void Describe(Type<BoostConfig>& type);

    std::vector<const BoostItemConfig*> items;

    void OnEditorValidate() override;
};

class Boost final : public ThingOf<BoostConfig>, public ISaveable<BoostData> {
public:
    std::vector<std::shared_ptr<BoostItem>> items;
    MushroomBoostItem* mushroomBoost = nullptr;

    /// What turbines multiply their output by just now.
    double EnergyMultiplier() const;
    void Tick() const;

    BoostData SaveData() const override;
    void LoadData(const BoostData& data) override;
    void OnContext() override;
};

}  // namespace VSK
