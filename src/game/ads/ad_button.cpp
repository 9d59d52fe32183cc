#include "game/ads/ad_button.h"

#include "corvane/members/scene_members.h"
#include "game/ads/no_ad.h"
#include "game/main/game.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

void Report(AdAction action, std::string_view adKey) {
    Analytics().NewAdEvent(action, AdType::RewardedVideo, adKey, "", 0);
}

}  // namespace

void AdButtonViewable::Describe(Type<AdButtonViewable>& type) {
    type.Base<Viewable>();
    type.Field("isBusy", &AdButtonViewable::isBusy, SceneObjectCrewAttribute{});
    type.Field("isLoaded", &AdButtonViewable::isLoaded, SceneObjectCrewAttribute{});
    type.Field("isNotLoaded", &AdButtonViewable::isNotLoaded, SceneObjectCrewAttribute{});
    type.Field("isNoAd", &AdButtonViewable::isNoAd, SceneObjectCrewAttribute{});
    type.Field("isFree", &AdButtonViewable::isFree, SceneObjectCrewAttribute{});
    type.Field("isNotFree", &AdButtonViewable::isNotFree, SceneObjectCrewAttribute{});
    type.Method("Show", &AdButtonViewable::Show, CrewMethodAttribute{});
    type.Method("Retry", &AdButtonViewable::Retry, CrewMethodAttribute{});
}

AdButtonViewable::AdButtonViewable(const Context& scope, OnReward onReward)
    : context_(scope.weak_from_this()),
      onReward_(std::move(onReward)),
      adService_(ServiceManager::RequireService<AdService>()),
      noAd_(*Game::Of(scope).noAd) {}

void AdButtonViewable::Ensure(const std::string& key) {
    if (IsOwnerGone()) return;
    // The key is kept even when no ad is needed now, for the load that follows a free tap or the benefit's end.
    const bool isNewKey = !isBusy && adKey != key;
    if (isNewKey) adKey = key;
    if (CheckNoAd()) return;
    // A button still in its no-ad state has outlived the benefit, and needs an ad from now on.
    if (isNewKey || isNotLoaded || isNoAd) Load();
}

bool AdButtonViewable::CheckNoAd() {
    if (!free_ && !noAd_.isActive()) return false;
    Enter(&isNoAd);
    if (isFree.value() != free_) isFree.SetValue(free_);
    if (isNotFree.value() == free_) isNotFree.SetValue(!free_);
    return true;
}

void AdButtonViewable::MakeFree() {
    free_ = true;
    CheckNoAd();
}

void AdButtonViewable::Load() {
    if (IsOwnerGone() || CheckNoAd() || isBusy) return;
    TakeAd();
    Enter(&isBusy);
    Report(AdAction::Request, adKey);
    // An answer is dropped when the button has become free meanwhile.
    const Handle self(*this);
    adService_.LoadRewarded(
        adKey,
        [self](const std::shared_ptr<ServiceAd>& ad) {
            if (self && self->isBusy) self->Hold(ad);
        },
        [self](const ServiceAdError&) {
            if (!self || !self->isBusy) return;
            self->showWhenLoaded_ = false;
            self->Enter(&self->isNotLoaded);
        });
}

void AdButtonViewable::Retry() {
    // The player has asked for the ad once already. An ad at hand at once is shown from within the load.
    showWhenLoaded_ = true;
    Load();
    if (!isBusy) showWhenLoaded_ = false;
}

void AdButtonViewable::Hold(const std::shared_ptr<ServiceAd>& ad) {
    loadedAd_ = ad;
    adDestroyed_ = ad->onDestroyed.Subscribe([this] {
        TakeAd();
        if (!isLoaded) return;
        Enter(&isNotLoaded);
        if (!currentViews.empty()) Ensure();
    });
    Enter(&isLoaded);
    Report(AdAction::Loaded, ad->key);
    if (std::exchange(showWhenLoaded_, false) && !currentViews.empty()) ShowAd();
}

std::shared_ptr<ServiceAd> AdButtonViewable::TakeAd() {
    adDestroyed_.Reset();
    return std::exchange(loadedAd_, nullptr);
}

void AdButtonViewable::Show() {
    if (IsOwnerGone()) return;
    const bool wasFree = std::exchange(free_, false);
    if (isLoaded) return ShowAd();
    if (!isNoAd) return;
    // The benefit may have run out since the button last looked; then this tap only starts loading an ad.
    if (!wasFree && !noAd_.isActive()) return Load();
    Analytics().NewDesignEvent("no_ad_claimed");
    const auto keepAlive = Share(*this);
    Grant({TakeAd()});
    Load();
}

void AdButtonViewable::ShowAd() {
    const std::shared_ptr<ServiceAd> ad = TakeAd();
    Enter(nullptr);
    const Handle self(*this);
    const std::string& key = ad->key;
    AdService::ShowCallbacks callbacks;
    callbacks.onReward = [self, key](const ServiceAdReward& reward) {
        if (self) self->Grant(reward);
        Report(AdAction::RewardReceived, key);
        if (self) self->Load();
    };
    callbacks.onClosed = [self] {
        if (self) self->Load();
    };
    callbacks.onFailed = [self, key](const ServiceAdError&) {
        if (self && self->isShowing()) self->Enter(&self->isNotLoaded);
        Report(AdAction::FailedShow, key);
    };
    callbacks.onOpened = [key] { Report(AdAction::Show, key); };
    callbacks.onClicked = [key] { Report(AdAction::Clicked, key); };
    adService_.ShowRewarded(ad, std::move(callbacks));
}

void AdButtonViewable::Grant(const ServiceAdReward& reward) {
    // The owner may let go of this button as it takes the reward.
    const auto keepAlive = Share(*this);
    if (!IsOwnerGone()) onReward_(reward);
}

bool AdButtonViewable::IsOwnerGone() const {
    const auto scope = context_.lock();
    return !scope || scope->disposed();
}

void AdButtonViewable::Enter(const State<bool>* flag) {
    for (State<bool>* each : {&isBusy, &isLoaded, &isNotLoaded, &isNoAd}) {
        if (each->value() != (each == flag)) each->SetValue(each == flag);
    }
}

}  // namespace VSK
