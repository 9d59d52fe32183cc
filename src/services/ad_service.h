#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/service_manager.h"

namespace ServiceSystem {

/// A loaded rewarded ad, which several callers may hold at once.
struct ServiceAd {
    std::string key;              ///< Of the request that loaded it.
    std::any ad;                  ///< The back-end's own handle.
    Engine::Event<> onDestroyed;  ///< The back-end has discarded it.
};

/// The player has earned a reward; what it is, the caller decides.
struct ServiceAdReward {
    std::shared_ptr<ServiceAd> ad;
};

struct ServiceAdError {
    std::string message;
};

/// Loads and shows rewarded ads. Callbacks come on the main thread, perhaps long after the caller is gone.
class AdService : public Service {
public:
    using OnLoaded = std::function<void(const std::shared_ptr<ServiceAd>&)>;
    using OnFailed = std::function<void(const ServiceAdError&)>;

    /// A showing may leave out any of these.
    struct ShowCallbacks {
        std::function<void(const ServiceAdReward&)> onReward = [](const ServiceAdReward&) {};
        std::function<void()> onClosed = [] {};
        OnFailed onFailed = [](const ServiceAdError&) {};
        std::function<void()> onOpened = [] {};
        std::function<void()> onClicked = [] {};
    };

    /// Answers exactly once, at once or later.
    void LoadRewarded(const std::string& key, OnLoaded onSucceed, OnFailed onFailed);
    void ShowRewarded(std::shared_ptr<ServiceAd> ad, ShowCallbacks callbacks);
    /// Loads the ad first.
    void ShowRewarded(const std::string& key, const ShowCallbacks& callbacks);

protected:
    virtual void DoLoadRewarded(const std::string& key, OnLoaded onSucceed, OnFailed onFailed) = 0;
    virtual void DoShowRewarded(std::shared_ptr<ServiceAd> ad, ShowCallbacks callbacks) = 0;
};

}  // namespace ServiceSystem
