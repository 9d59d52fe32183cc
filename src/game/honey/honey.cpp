/*
 * Runs a pot of jars through a repeating wait. Generate draws a wait and a jar count, OnTick
 * counts down and raises `ready`, and PayOut pays and draws again. Claim and ClaimAd both go
 * through PayOut and differ in multiplier and labels. The viewable at the end shows readiness on
 * the home page.
 */
#include "game/honey/honey.h"

#include "corvane/members/scene_members.h"
#include "game/ads/ad_button.h"
#include "game/honey/honey_page.h"
#include "game/main/game_viewable.h"
#include "game/world/world.h"
#include "services/analytics_service.h"
#include "utility/extensions.h"

namespace VSK {

void HoneyConfig::Describe(Type<HoneyConfig>& type) {
    type.Base<BuildeeConfig>();
    type.Field("time", &HoneyConfig::time);
    type.Field("count", &HoneyConfig::count);
    type.Field("adMultiplier", &HoneyConfig::adMultiplier);
    type.Field("adKey", &HoneyConfig::adKey);
}

void HoneyConfig::OnEditorValidate() {
    BuildeeConfig::OnEditorValidate();
    // With a range of {5, 8} the draw gives 5, 6 or 7, while {5, 5} leaves nothing to draw and
    // throws.
    for (const auto& [range, name] : {std::pair{time, "time"}, std::pair{count, "count"}}) {
        RequireAtLeast(range.x, 1, name);
        // Drawn without its upper end, a range needs room above its lower one.
        if (range.y > range.x) continue;
        throw std::invalid_argument(
            fmt::format("'{}' must end above where it starts, not run from {} to {}", name, range.x, range.y));
    }
    RequireAtLeast(adMultiplier, 1, "adMultiplier");
}

// `ready` is not saved, since the next tick derives it again from `leftTime`.
void Honey::Describe(Type<Honey>& type) {
    type.Base<Buildee>();
    type.Field("leftTime", &Honey::leftTime, JsonDataAttribute{});
    type.Field("count", &Honey::count, JsonDataStateAttribute{});
}

void Honey::OnContext() {
    adButton = std::make_shared<AdButtonViewable>(context(), [this](const ServiceAdReward&) { ClaimAd(); });
    adButton->Setup(config().adKey);
}

void Honey::OnAdded() {
    Buildee::OnAdded();
    // Called for the jar count; the wait it draws is then dropped, so a new pot is ready at its
    // first tick.
    Generate();
    leftTime = 0;
}

void Honey::Generate() {
    leftTime = Extensions::Random(config().time);
    count.SetValue(Extensions::Random(config().count));
}

void Honey::OnTick() {
    Buildee::OnTick();
    leftTime = CountDown(leftTime, 1);
    // Leaves unless readiness has changed, so the signal below goes out once per filling and not
    // at each tick.
    if (ready == (leftTime <= 0)) return;
    ready.SetValue(leftTime <= 0);
    if (ready) SignalBroker::Call(context(), HoneyReadySignal{.honey = *this});
}

void Honey::PassedTicks(int ticks) {
    Buildee::PassedTicks(ticks);
    // `ready` is left alone here and catches up at the next tick.
    leftTime = CountDown(leftTime, ticks);
}

void Honey::Load(const JsonData& data) {
    Buildee::Load(data);
    leftTime = repairs().Clamp("the honey's wait", leftTime);
    count.SetValue(repairs().Clamp("the number of jars", count.value()));
}

double Honey::GetTeaPrice() const {
    const std::vector<ITeaCreator*> creators = world().GetTeaCreators();
    // A mean over the creators: a total of 36 from 3 of them gives 12. With no creators the price
    // is 0, which avoids dividing by zero.
    return creators.empty() ? 0 : World::GetTeaTotalPrice(creators) / static_cast<double>(creators.size());
}

bool Honey::PayOut(int multiplier, std::string_view source, std::string_view event) {
    // `ready` alone would let a second claim before the next tick pay again.
    if (!ready || leftTime > 0) return false;
    // Taken before Generate replaces the count. At a price of 12, 5 jars make 60; a multiplier of
    // 20 pays 1200, while the analytics event still logs the 60.
    const double amount = GetTeaPrice() * count;
    world().GiveRewardCoin(amount * multiplier, source);
    SignalBroker::Call(context(), HoneyClaimSignal{.honey = *this});
    Analytics().NewDesignEvent(event, LogAmount(amount));
    // Comes after the signal, so that its listeners still find the claimed count in the pot.
    Generate();
    return true;
}

void Honey::Claim() {
    PayOut(1, "honey", "page_honey:honey_collect");
}

void Honey::ClaimAd() {
    if (!PayOut(config().adMultiplier, "honey_ad", "page_honey:honey_boost_ad_watch")) return;
    // The test matches this pot's own page; a page of another kind fails the cast, and another
    // pot's page fails the address check.
    GameViewable::Of(context()).navigator->PopAll([this](Page& page) {
        const auto* honeyPage = dynamic_cast<HoneyPage*>(&page);
        return honeyPage && &honeyPage->honey == this;
    });
}

void Honey::EnsureAd() const {
    if (ready) adButton->Ensure(config().adKey);
}

std::shared_ptr<Page> Honey::GetPage() {
    return std::make_shared<HoneyPage>(*this);
}

void HoneyViewable::Describe(Type<HoneyViewable>& type) {
    type.Base<BuildeeViewable>();
    type.Field("isReady", &HoneyViewable::isReady, SceneObjectCrewAttribute{});
    type.Method("OpenHoneyPage", &HoneyViewable::OpenHoneyPage, CrewMethodAttribute{});
}

void HoneyViewable::Setup() {
    const GameViewable& screen = GameViewable::Of(honey().context());
    // Worked out again when the jars' readiness or the page stack changes, as the answer depends
    // on both.
    isReady.Create([this, &screen] { return screen.IsHomeOnTop() && honey().ready; }, honey().ready,
                   screen.navigator->stack);
}

}  // namespace VSK
