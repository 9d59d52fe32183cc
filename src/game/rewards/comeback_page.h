#pragma once

#include <memory>
#include <string>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"
#include "utility/date_time.h"

namespace VSK {

class AdButtonViewable;
class World;

/// Pays what a world earned while the player was away: once, or twice for an ad. Left without a claim, it pays nothing
/// and the time stays in the world.
class ComebackPage final : public Page {
public:
    static void Describe(Type<ComebackPage>& type);

    explicit ComebackPage(World& paid) : world(paid) {}

    /// Offers the dialog in place of an earlier one; null when there is too little time away to offer.
    static std::shared_ptr<ComebackPage> Do(World& world);

    std::string coins;
    std::string energy;
    std::string time;
    float timeBar = 0;
    std::string timeBarText;
    std::shared_ptr<AdButtonViewable> adButton;
    bool isNotNoAd = true;
    bool isNoAd = false;

    World& world;
    TimeSpan comebackTime{};  ///< As it was when the dialog opened.
    int ticks = 0;

    /// Pays once; under the no-ads benefit it pays twice, as the ad button would.
    void Claim();
    void Claim(int multiplier);
    void OnContext() override;
};

class ComebackPageView final : public PageViewOf<ComebackPage> {};

}  // namespace VSK
