#pragma once

#include <string>

#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "game/world/reward.h"

namespace VSK {

/// A reward as an icon and what it is worth now; shown by the template rewards/item.
class RewardViewable final : public Viewable {
public:
    static void Describe(Type<RewardViewable>& type);

    /// `context` is the scope of the world, or of anything in it.
    RewardViewable(const Context& context, Reward shown);

    Reward reward;
    bool isCoin = false;
    bool isEnergy = false;
    bool isFusion = false;
    bool isGem = false;
    std::string amount;
};

class RewardView final : public ViewOf<RewardViewable> {};

}  // namespace VSK
