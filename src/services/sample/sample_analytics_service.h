/*
 * Declares an analytics back-end that only logs. It overrides the event calls and adds no fields
 * or Init of its own, so it needs no setup.
 */
#pragma once

#include "services/analytics_service.h"

namespace ServiceSystem::Sample {

/// Writes each event to the log.
class SampleAnalyticsService final : public AnalyticsService {
public:
    void NewDesignEvent(std::string_view eventName) override;
    void NewDesignEvent(std::string_view eventName, float amount) override;
    // The interface calls these currency, itemType and itemId; only the names differ, not the
    // order or the types.
    void NewResourceEvent(ResourceFlowType flowType, std::string_view resourceName, float amount,
                          std::string_view source, std::string_view medium) override;
    void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                          std::string_view cartType) override;
    void NewAdEvent(AdAction adAction, AdType adType, std::string_view adSdkName, std::string_view adPlacement,
                    std::int64_t duration) override;
};

}  // namespace ServiceSystem::Sample
