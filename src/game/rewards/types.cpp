/*
 * Registers the floater's view and components together with the views of the reward rows and both
 * dialogs.
 */
#include "game/types.h"

#include "game/rewards/claim_floater.h"
#include "game/rewards/comeback_page.h"
#include "game/rewards/reward_page.h"
#include "game/rewards/reward_viewable.h"

void VSK::RegisterRewardTypes() {
    Register<ClaimFloaterView, ClaimFloaterItem, ClaimFloaterTarget>();
    Register<RewardView, RewardPageView, ComebackPageView>();
}
