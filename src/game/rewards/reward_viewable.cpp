/*
 * Turns a reward into what its row displays. The values are worked out once in the constructor and
 * do not follow later changes in the world.
 */
#include "game/rewards/reward_viewable.h"

#include "corvane/members/scene_members.h"
#include "corvane/ui/ui_member.h"
#include "game/numbers/number.h"
#include "game/world/world.h"

namespace VSK {

void RewardViewable::Describe(Type<RewardViewable>& type) {
    type.Base<Viewable>();
    type.Field("isCoin", &RewardViewable::isCoin, SceneObjectCrewAttribute{});
    type.Field("isEnergy", &RewardViewable::isEnergy, SceneObjectCrewAttribute{});
    type.Field("isFusion", &RewardViewable::isFusion, SceneObjectCrewAttribute{});
    type.Field("isGem", &RewardViewable::isGem, SceneObjectCrewAttribute{});
    type.Field("amount", &RewardViewable::amount, TextCrewAttribute{});
}

RewardViewable::RewardViewable(const Context& context, Reward shown) : reward(std::move(shown)) {
    // Only the display uses the baked copy. The member `reward` stays as it was passed in, and
    // RewardPage works with that one.
    const Reward baked = reward.Bake(World::Of(context));
    // At most one of the four flags is set; another type leaves them all off.
    isCoin = baked.type == RewardType::Coin;
    isEnergy = baked.type == RewardType::Energy;
    isFusion = baked.type == RewardType::Fusion;
    isGem = baked.type == RewardType::Gem;
    amount = FormatNumber(baked.amount);
}

}  // namespace VSK
