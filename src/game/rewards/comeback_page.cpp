/*
 * Offers the dialog for time spent away and pays for it once or twice. Do decides whether a page
 * is pushed, and OnContext then copies the world's time and derives ticks, amounts and texts from
 * it. The plain claim passes 1 and the ad callback passes 2 to Claim(int), which pays, starts the
 * icons and pops the page, in that order.
 */
#include "game/rewards/comeback_page.h"

#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "corvane/ui/ui_member.h"
#include "game/ads/ad_button.h"
#include "game/ads/no_ad.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/numbers/number.h"
#include "game/rewards/claim_floater.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

// The limit itself is not offered: exactly 240 seconds away gives no dialog, 241 seconds does.
constexpr std::chrono::seconds kLongestUnofferedTime{240};

}  // namespace

void ComebackPage::Describe(Type<ComebackPage>& type) {
    type.Base<Page>();
    type.Field("coins", &ComebackPage::coins, TextCrewAttribute{});
    type.Field("energy", &ComebackPage::energy, TextCrewAttribute{});
    type.Field("time", &ComebackPage::time, TextCrewAttribute{});
    type.Field("timeBar", &ComebackPage::timeBar, BarCrewAttribute{});
    type.Field("timeBarText", &ComebackPage::timeBarText, TextCrewAttribute{});
    type.Field("adButton", &ComebackPage::adButton, ViewCrewAttribute{});
    type.Field("isNotNoAd", &ComebackPage::isNotNoAd, SceneObjectCrewAttribute{});
    type.Field("isNoAd", &ComebackPage::isNoAd, SceneObjectCrewAttribute{});
    // The cast picks the overload without an argument; the name alone would be ambiguous between
    // the two.
    type.Method("Claim", static_cast<void (ComebackPage::*)()>(&ComebackPage::Claim), CrewMethodAttribute{});
}

std::shared_ptr<ComebackPage> ComebackPage::Do(World& world) {
    if (world.comebackTime.value() <= kLongestUnofferedTime) return nullptr;
    const GameViewable& screen = *world.game().viewable;
    // A full-screen ad pauses the game, and the return from it must not take away the dialog that is about to pay.
    auto* earlier = screen.navigator->Get<ComebackPage>();
    if (earlier && earlier->adButton->isShowing()) return Share(*earlier);
    // Without a showing ad, earlier pages go first, so that none stays below the new one with an
    // older time.
    screen.navigator->PopAll<ComebackPage>();
    return screen.navigatorContext().PushDialog(std::make_shared<ComebackPage>(world));
}

void ComebackPage::OnContext() {
    Page::OnContext();
    const Game& game = world.game();
    const TimeSpan longest(game.config().maxComebackTime);
    // Copied once, so that the amounts on screen, the payment and the icons rest on the same time
    // even if the world's value changes meanwhile.
    comebackTime = world.comebackTime;
    ticks = game.TimeToTick(comebackTime);
    coins = FormatNumber(world.GetComebackCoin(ticks));
    energy = FormatNumber(world.GetComebackEnergy(ticks));
    time = NumberExtensions::Format(comebackTime);
    // Converting to float first keeps the fraction: 30 minutes out of 2 hours gives 0.25.
    timeBar = std::chrono::duration<float>(comebackTime) / longest;
    timeBarText = Format(R"({0}/{1:hh\:mm\:ss})", time, longest);

    // The callback enters Claim(int) directly. Claim() would run the no-ads check and could lead
    // back to Show.
    adButton = std::make_shared<AdButtonViewable>(context(), [this](const ServiceAdReward&) { Claim(2); });
    adButton->Ensure("comeback_reward");
    Analytics().NewDesignEvent("page_comeback:comeback_open");
    isNoAd = game.noAd->isActive();
    isNotNoAd = !isNoAd;
}

void ComebackPage::Claim() {
    if (!isValid()) return;
    // Under the no-ads benefit the doubled claim is the claim, by whichever button the dialog is left.
    if (adButton && adButton->CheckNoAd()) return adButton->Show();
    Claim(1);
    // Only a single claim is logged here, since the no-ads path has returned above. The ticks come
    // from the page's own copy, not from the world's time.
    Analytics().NewDesignEvent("page_comeback:comeback_collect", LogAmount(world.GetComebackCoin(ticks)));
}

void ComebackPage::Claim(int multiplier) {
    if (!isValid()) return;
    world.ClaimComeback(comebackTime, multiplier);
    using Floater = ClaimFloaterViewable;
    Floater::Claim(context(), RewardType::Coin, world.GetComebackCoin(ticks), Floater::WithKey("comeback_page_coin"));
    Floater::Claim(context(), RewardType::Energy, world.GetComebackEnergy(ticks),
                   Floater::WithKey("comeback_page_energy"));
    // Stays below both Floater calls, because their start targets are looked up during those
    // calls.
    PopPage();
}

}  // namespace VSK
