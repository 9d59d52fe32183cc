#pragma once

#include <string>
#include <string_view>

#include "engine/core/type.h"
#include "game/namespaces.h"

namespace VSK {

class World;

enum class RewardType { None, Coin, Energy, ComebackCoin, ComebackEnergy, Fusion, Gem };

struct Reward {
    static void Describe(Type<Reward>& type);

    RewardType type = RewardType::None;
    /// For the two comeback types, the game ticks of away earnings that it is worth.
    double amount = 0;
    bool canDouble = false;
    std::string adKey;  ///< Of the ad that doubles it.

    bool hasReward() const { return type != RewardType::None; }
    /// A comeback reward as the coins or energy it is worth now; any other as it is.
    Reward Bake(const World& world) const;
    /// For analytics.
    float GetNormalizedAmount() const;

    bool operator==(const Reward&) const = default;
};

/// A content error unless the amount of a reward that content sets is a number from 0.
void RequireNotNegative(const Reward& reward, std::string_view fieldName);

}  // namespace VSK
