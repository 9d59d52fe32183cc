/*
 * Forwards the public calls to the back-end's virtual hooks; showing by key is a load whose
 * success shows the ad and whose failure goes to the showing's own onFailed.
 */
#include "services/ad_service.h"

namespace ServiceSystem {

void AdService::LoadRewarded(const std::string& key, OnLoaded onSucceed, OnFailed onFailed) {
    DoLoadRewarded(key, std::move(onSucceed), std::move(onFailed));
}

void AdService::ShowRewarded(std::shared_ptr<ServiceAd> ad, ShowCallbacks callbacks) {
    DoShowRewarded(std::move(ad), std::move(callbacks));
}

void AdService::ShowRewarded(const std::string& key, const ShowCallbacks& callbacks) {
    DoLoadRewarded(key, [this, callbacks](const auto& ad) { DoShowRewarded(ad, callbacks); }, callbacks.onFailed);
}

}  // namespace ServiceSystem
