#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/scope/thing.h"
#include "game/save/payload_owner.h"
#include "game/world/reward.h"
#include "utility/json/json_data.h"

namespace VSK {

class NoAdShopItem;
class RewardShopItem;
class ShopCost;

struct ShopItemData {
    static void Describe(Type<ShopItemData>& type);

    int leftTime = 0;
    JsonData data;
};

struct ShopData {
    static void Describe(Type<ShopData>& type);

    JsonMap<ShopItemData> items;
};

class ShopItemConfig : public Config, public IThingCreator {
public:
    static void Describe(Type<ShopItemConfig>& type);

    std::string cost;  ///< As ShopPrice reads it.
    int cooldown = 0;  ///< Game ticks between two purchases.

    void OnEditorValidate() override;
};

/// One offer.
class ShopItem : public ThingOf<ShopItemConfig>, public PayloadOwner, public ISaveable<ShopItemData> {
public:
    ShopItem();
    ~ShopItem() override;

    std::unique_ptr<ShopCost> cost;
    int leftTime = 0;  ///< Game ticks until it is on sale again.

    bool isCoolingDown() const { return leftTime > 0; }
    /// An offer that would give nothing now is not sold: an energy pack is worth nothing before the first turbine.
    virtual bool isWorthSomething() const { return true; }
    bool isOnSale() const { return !isCoolingDown() && isWorthSomething(); }

    void _Tick();
    void PassedTicks(int ticks);

    ShopItemData SaveData() const override;
    void LoadData(const ShopItemData& data) override;
    void OnContext() override;

protected:
    virtual void ApplyPurchase() = 0;
    virtual void OnTick() {}

private:
    void _ApplyPurchase();
};

template <class T>
using ShopItemOf = ThingOf<T, ShopItem>;

class RewardShopItemConfig final : public KindConfig<ShopItemConfig, RewardShopItem> {
public:
    static void Describe(Type<RewardShopItemConfig>& type);

    Reward reward;

    void OnEditorValidate() override;
};

/// Sells a reward, which the reward dialog then shows.
class RewardShopItem final : public ShopItemOf<RewardShopItemConfig> {
public:
    bool isWorthSomething() const override;

private:
    void ApplyPurchase() override;
};

class NoAdShopItemConfig final : public KindConfig<ShopItemConfig, NoAdShopItem> {
public:
    static void Describe(Type<NoAdShopItemConfig>& type);

    int days = 1;

    void OnEditorValidate() override;
};

/// Sells days without ads.
class NoAdShopItem final : public ShopItemOf<NoAdShopItemConfig> {
private:
    void ApplyPurchase() override;
};

class ShopConfig final : public Config {
public:
    static void Describe(Type<ShopConfig>& type);

    std::vector<ShopItemConfig*> items;
    bool _fetch = false;  ///< Fills `items` from below this object.

    void OnEditorValidate() override;
};

/// A world's offers.
class Shop final : public ThingOf<ShopConfig>, public ISaveable<ShopData> {
public:
    std::vector<std::shared_ptr<ShopItem>> items;

    /// Null when there is none.
    ShopItem* GetItem(std::string_view key) const;

    void Tick();
    void PassedTicks(int ticks);

    ShopData SaveData() const override;
    void LoadData(const ShopData& data) override;
    void OnContext() override;
};

}  // namespace VSK
