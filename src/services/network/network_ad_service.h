#pragma once

#include <map>
#include <vector>

#include "services/ad_service.h"

namespace Platform {
class RewardedAd;
}

namespace ServiceSystem {

/// The ad network's unit for one of the game's ad keys.
struct AdEntry {
    static void Describe(Engine::Type<AdEntry>& type);

    std::string key;
    std::string androidId;
    std::string iosId;

    const std::string& GetId() const { return androidId; }
};

/// Rewarded ads from the platform's ad network. Callers of one unit share its load and its loaded ad.
class NetworkAdService final : public AdService {
public:
    static void Describe(Engine::Type<NetworkAdService>& type);

    AdEntry defaultAd;  ///< For the keys that `ads` does not list.
    std::vector<AdEntry> ads;
    std::string initialization;

    const AdEntry& GetAd(std::string_view key) const;
    void Init() override;

private:
    /// A load in progress, and those who wait for it in the order they asked.
    struct RequestBox {
        std::string key;
        Engine::Event<const std::shared_ptr<ServiceAd>&> onSucceed;
        Engine::Event<const ServiceAdError&> onFailed;
    };

    void DoLoadRewarded(const std::string& key, OnLoaded onSucceed, OnFailed onFailed) override;
    void DoShowRewarded(std::shared_ptr<ServiceAd> ad, ShowCallbacks callbacks) override;
    void StartLoad(const std::string& id);
    void FinishLoad(const std::string& id, std::shared_ptr<Platform::RewardedAd> sdkAd, const std::string& error);
    void Discard(const ServiceAd& ad, Platform::RewardedAd& sdkAd);

    // Both by unit id.
    std::map<std::string, RequestBox> currentRequests_;
    std::map<std::string, std::shared_ptr<ServiceAd>> loadedAds_;
};

}  // namespace ServiceSystem
