/*
 * Checks rewards set by content, converts comeback rewards to plain ones, and scales amounts for
 * reporting.
 */
#include "game/world/reward.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/numbers/number.h"
#include "game/world/world.h"

namespace VSK {

void RequireNotNegative(const Reward& reward, std::string_view fieldName) {
    // Written as `>=` so that NaN, for which the comparison is false, is refused just as -1 is.
    if (reward.amount >= 0) return;
    throw std::invalid_argument(fmt::format("'{}.amount' must be at least 0, not {}", fieldName, reward.amount));
}

void Reward::Describe(Type<Reward>& type) {
    type.Field("type", &Reward::type, JsonDataAttribute{});
    type.Field("amount", &Reward::amount, JsonDataAttribute{});
    type.Field("canDouble", &Reward::canDouble, JsonDataAttribute{});
    type.Field("adKey", &Reward::adKey, JsonDataAttribute{});
}

// A comeback reward passes on only its converted type and amount; `canDouble` and `adKey` take
// their defaults.
Reward Reward::Bake(const World& world) const {
    const int ticks = SaturatingCast<int>(amount);
    if (type == RewardType::ComebackCoin) return {RewardType::Coin, world.GetComebackCoin(ticks)};
    if (type == RewardType::ComebackEnergy) return {RewardType::Energy, world.GetComebackEnergy(ticks)};
    return *this;
}

float Reward::GetNormalizedAmount() const {
    if (type != RewardType::Fusion && type != RewardType::Gem) return LogAmount(amount);
    // Capped while still a double, because converting a value such as 1e300, beyond the range of
    // float, is undefined.
    return static_cast<float>(std::min<double>(SaneAmount(amount), std::numeric_limits<float>::max()));
}

}  // namespace VSK
