/*
 * Lists rewards that are already given and lets an ad give them again. The constructor builds one
 * row per reward and, if one of them can be doubled, an ad button whose callback leads to
 * ClaimDouble. Claim sends icons from the rows and pops the page, unless the no-ads benefit hands
 * over to the button.
 */
#include "game/rewards/reward_page.h"

#include "corvane/list/list_loader.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/ads/ad_button.h"
#include "game/ads/no_ad.h"
#include "game/main/game.h"
#include "game/rewards/claim_floater.h"
#include "game/rewards/reward_viewable.h"
#include "game/world/world.h"

namespace VSK {

namespace {

// Builds the start filter for one reward: a target with the page's key whose data object has an
// open row of the same type. The isOpen test comes first, so viewable() is read only from an open
// row. Two rewards of one type give filters that accept both rows.
ClaimTargetFilterAction RowOf(RewardType type) {
    return [type](const ClaimFloaterTarget& target) {
        return target.IsKey("reward_page") && target.IsData<RewardView>([type](const RewardView& row) {
            return row.isOpen() && row.viewable().reward.type == type;
        });
    };
}

}  // namespace

void RewardPage::Describe(Type<RewardPage>& type) {
    type.Base<Page>();
    type.Field("rewards", &RewardPage::rewards, ListLoaderCrewAttribute{});
    type.Field("adButton", &RewardPage::adButton, ViewCrewAttribute{});
    type.Field("canDouble", &RewardPage::canDouble, SceneObjectCrewAttribute{});
    type.Field("showClaim", &RewardPage::showClaim, SceneObjectCrewAttribute{});
    type.Field("notShowClaim", &RewardPage::notShowClaim, SceneObjectCrewAttribute{});
    type.Method("Claim", &RewardPage::Claim, CrewMethodAttribute{});
}

RewardPage::RewardPage(const Context& worldScope, std::span<const Reward> given, std::string source)
    : world_(World::Of(worldScope)), source_(std::move(source)) {
    for (const Reward& reward : given) rewards.push_back(std::make_shared<RewardViewable>(worldScope, reward));

    // One such reward is enough to offer the ad, and the first one supplies the ad key.
    // ClaimDouble still goes through all the rows. Without one, adButton stays null and the flags
    // keep their defaults.
    const auto doublable = std::ranges::find_if(given, &Reward::canDouble);
    if (doublable == given.end()) return;
    canDouble = true;
    // A handle in place of a bare pointer: if the page is gone when the ad reports back, the
    // callback does nothing.
    adButton = std::make_shared<AdButtonViewable>(worldScope, [self = Handle(*this)](const ServiceAdReward&) {
        if (self) self->ClaimDouble();
    });
    adButton->Ensure(doublable->adKey);
    notShowClaim = world_.game().noAd->isActive();
    showClaim = !notShowClaim;
}

void RewardPage::Claim() {
    if (!isValid()) return;
    // Under the no-ads benefit the doubled rewards are the claim, by whichever button the dialog is left.
    if (adButton && adButton->CheckNoAd()) return adButton->Show();
    // Only icons start here. The world is not paid on this path.
    for (const auto& row : rewards) ClaimFloaterViewable::Claim(context(), row->reward, RowOf(row->reward.type));
    PopPage();
}

void RewardPage::ClaimDouble() {
    // The dialog is still on screen for a moment after it has paid.
    if (!isValid()) return;
    // The suffix sets the second payment apart from the first: the source "daily" becomes
    // "daily_double".
    for (const auto& row : rewards) world_.GiveReward(row->reward, source_ + "_double", false);
    PopPage();
}

}  // namespace VSK
