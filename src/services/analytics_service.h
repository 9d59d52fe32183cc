/*
 * Declares the reporting interface that a back-end implements, and a shortcut to the listed one.
 * The shortcut searches the service list on each call and throws when no enabled service fits.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "services/service_manager.h"

namespace ServiceSystem {

enum class ResourceFlowType { Source, Sink };
// The order matters: the event back-end sends these numbers as they stand and takes Loaded as the
// highest, so a value added after it would go out as undefined.
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };

/// Where the game reports what players do.
class AnalyticsService : public Service {
public:
    virtual void NewDesignEvent(std::string_view eventName) = 0;
    virtual void NewDesignEvent(std::string_view eventName, float amount) = 0;
    virtual void NewResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                  std::string_view itemType, std::string_view itemId) = 0;
    virtual void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                  std::string_view itemId, std::string_view cartType) = 0;
    virtual void NewAdEvent(AdAction adAction, AdType adType, std::string_view adSdkName, std::string_view adPlacement,
                            std::int64_t duration) = 0;
};

inline AnalyticsService& Analytics() {
    return ServiceManager::RequireService<AnalyticsService>();
}

}  // namespace ServiceSystem
