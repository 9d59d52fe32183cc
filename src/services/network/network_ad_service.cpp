/*
 * Loads and shows rewarded ads through the platform's SDK, by unit id. A load is answered from the
 * loaded ads, joined to a request under way, or started anew; FinishLoad then ends the request,
 * stores the ad and tells those who waited. Showing takes the ad out of the map, so it is not
 * handed out again.
 */
#include "services/network/network_ad_service.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "platform/ad_sdk.h"
#include "platform/host.h"
#include "platform/log.h"

namespace ServiceSystem {

using Engine::Handle;
using Platform::Log;
using Platform::RewardedAd;

namespace {

Platform::AdSdk& Sdk() {
    return Engine::Stage::Current().host().adSdk;
}

}  // namespace

void AdEntry::Describe(Engine::Type<AdEntry>& type) {
    type.Field("key", &AdEntry::key);
    type.Field("androidId", &AdEntry::androidId);
    type.Field("iosId", &AdEntry::iosId);
}

void NetworkAdService::Describe(Engine::Type<NetworkAdService>& type) {
    type.Base<AdService>();
    type.Field("defaultAd", &NetworkAdService::defaultAd);
    type.Field("ads", &NetworkAdService::ads);
}

const AdEntry& NetworkAdService::GetAd(std::string_view key) const {
    const auto found = std::ranges::find(ads, key, &AdEntry::key);
    return found == ads.end() ? defaultAd : *found;
}

void NetworkAdService::Init() {
    Sdk().Initialize([self = Handle(*this)](const std::string& status) {
        if (self) self->initialization = status;
    });
}

void NetworkAdService::DoLoadRewarded(const std::string& key, OnLoaded onSucceed, OnFailed onFailed) {
    const std::string& id = GetAd(key).GetId();
    if (const auto loaded = loadedAds_.find(id); loaded != loadedAds_.end()) {
        Log::Info("[Ads] Already Loaded Ad: {}: {}", key, id);
        // A copy, since a caller that shows the ad at once takes it out of the map.
        return onSucceed(std::shared_ptr(loaded->second));
    }

    // A caller that joins a request does not change its key: the ad that both receive carries the
    // key that started the load.
    const auto [request, isNew] = currentRequests_.try_emplace(id, key);
    // A request's events end with its answer; the caller's callbacks hold what they need by Handle.
    request->second.onSucceed.AddListener(std::move(onSucceed));
    request->second.onFailed.AddListener(std::move(onFailed));
    Log::Info("[Ads] {}Loading Ad: {}: {}", isNew ? "" : "Already ", key, id);
    // Comes after the listeners are added, since a throwing SDK call ends the request inside
    // StartLoad.
    if (isNew) StartLoad(id);
}

void NetworkAdService::StartLoad(const std::string& id) {
    try {
        Sdk().LoadRewarded(id, [self = Handle(*this), id](std::shared_ptr<RewardedAd> ad, const std::string& error) {
            if (self) self->FinishLoad(id, std::move(ad), error);
        });
    } catch (const std::exception& error) {
        FinishLoad(id, nullptr, error.what());
    }
}

void NetworkAdService::FinishLoad(const std::string& id, std::shared_ptr<RewardedAd> sdkAd, const std::string& error) {
    // Taken out before anyone is told, so a listener that tries again after a failure starts a new
    // request and does not join the one that is ending.
    const auto request = currentRequests_.extract(id);
    if (!request) return;
    if (!sdkAd || !error.empty()) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", error);
        return request.mapped().onFailed.Raise({error});
    }
    Log::Info("Rewarded ad loaded with response : {}", sdkAd->responseInfo);
    const auto ad = std::make_shared<ServiceAd>(request.mapped().key, std::move(sdkAd));
    loadedAds_[id] = ad;
    request.mapped().onSucceed.Raise(ad);
}

void NetworkAdService::DoShowRewarded(std::shared_ptr<ServiceAd> ad, ShowCallbacks callbacks) {
    // Throws std::bad_any_cast for an ad of another back-end, such as the sample's, which holds a
    // string.
    const auto sdkAd = std::any_cast<std::shared_ptr<RewardedAd>>(ad->ad);
    if (!sdkAd->CanShow()) {
        // Without this, later loads of the unit would keep getting the unusable ad from the map.
        Discard(*ad, *sdkAd);
        return callbacks.onFailed({"The ad cannot be shown"});
    }
    sdkAd->onFailed = [onFailed = std::move(callbacks.onFailed)](const std::string& error) { onFailed({error}); };
    sdkAd->onClosed = std::move(callbacks.onClosed);
    sdkAd->onOpened = std::move(callbacks.onOpened);
    sdkAd->onClicked = std::move(callbacks.onClicked);
    sdkAd->Show([onReward = std::move(callbacks.onReward), ad] { onReward({ad}); });
    Discard(*ad, *sdkAd);
}

void NetworkAdService::Discard(const ServiceAd& ad, RewardedAd& sdkAd) {
    sdkAd.Destroy();
    // Compared by address, not by unit: discarding an old ad leaves a newer one of the same unit
    // in place.
    std::erase_if(loadedAds_, [&](const auto& entry) { return entry.second.get() == &ad; });
    // Raised last, so a listener that loads again is not given this ad.
    ad.onDestroyed.Raise();
}

}  // namespace ServiceSystem
