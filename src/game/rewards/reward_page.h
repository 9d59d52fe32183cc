#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "game/world/reward.h"

namespace VSK {

class AdButtonViewable;
class RewardViewable;

/// Shows rewards that have been given already, and offers them a second time for an ad.
class RewardPage final : public Page {
public:
    static void Describe(Type<RewardPage>& type);

    /// `worldScope` is the scope of the world that gave them.
    RewardPage(const Context& worldScope, std::span<const Reward> given, std::string source);

    std::vector<std::shared_ptr<RewardViewable>> rewards;
    std::shared_ptr<AdButtonViewable> adButton;  ///< Null unless a reward can be doubled.
    bool canDouble = false;
    bool showClaim = true;
    bool notShowClaim = false;

    /// Flies the rewards to their counters; under the no-ads benefit it pays them a second time first, as the ad
    /// button would.
    void Claim();
    /// As the close button does: under the no-ads benefit, the doubled rewards.
    void GoBack() override { Claim(); }

private:
    void ClaimDouble();

    World& world_;
    std::string source_;
};

class RewardPageView final : public PageViewOf<RewardPage> {};

}  // namespace VSK
