#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace VSK {

class AdButtonViewable;

enum class ShopCostType { Coin, Energy, Gem, Ad };

/// What a cost text says: "coin:500", "energy:20", "gem:25" or "ad:key". A type word may be cut to its first letter.
struct ShopPrice {
    /// None for an unknown type word, or an amount that is negative or not a 32-bit integer.
    static std::optional<ShopPrice> Parse(std::string_view text);

    ShopCostType type = ShopCostType::Coin;
    double amount = 0;
    std::string key;  ///< Of the ad.

    bool operator==(const ShopPrice&) const = default;
};

/// A price, and the way to pay it.
class ShopCost final : public ShopPrice {
public:
    /// Null when the text is not a price.
    static std::unique_ptr<ShopCost> FromString(const Context& context, std::string_view text);

    /// It must live in the scope that it is given.
    ShopCost(const Context& context, ShopCostType currency, double price);
    ShopCost(const Context& context, ShopCostType ad, std::string adKey);
    ShopCost(const ShopCost&) = delete;
    ShopCost& operator=(const ShopCost&) = delete;

    std::shared_ptr<AdButtonViewable> adButton;  ///< Only for an ad, whose reward is the payment.
    /// Asked before anything is taken.
    std::function<bool()> isOnSale = [] { return true; };
    std::function<void()> onPurchased = [] {};

    /// Pays and grants, or says what is short.
    void Purchase() const;
    void ApplyPurchase() const { onPurchased(); }

private:
    void Init();
    void Pay(State<double>& balance, std::string shortage) const;

    const Context& context_;
};

/// The buy button of a cost. Making one starts its ad loading.
class ShopCostViewable final : public Viewable {
public:
    static void Describe(Type<ShopCostViewable>& type);

    explicit ShopCostViewable(std::shared_ptr<const ShopCost> shown);

    const std::shared_ptr<const ShopCost> cost;
    const bool coin = cost->type == ShopCostType::Coin;
    const bool energy = cost->type == ShopCostType::Energy;
    const bool gem = cost->type == ShopCostType::Gem;
    const bool isAd = cost->type == ShopCostType::Ad;
    const bool hasValue = !isAd;
    const std::shared_ptr<AdButtonViewable> adButton = cost->adButton;
    State<std::string> value;

    void Purchase() { cost->Purchase(); }
};

class ShopCostView final : public ViewOf<ShopCostViewable> {};

}  // namespace VSK
