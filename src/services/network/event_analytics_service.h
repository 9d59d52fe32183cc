/*
 * Declares the analytics back-end that reports through the platform's SDK. It keeps no state
 * between events; its one field of its own is a template that Init places in the scene before the
 * SDK starts.
 */
#pragma once

#include "services/analytics_service.h"

namespace ServiceSystem {

/// Hands each event to the platform's analytics network.
class EventAnalyticsService final : public AnalyticsService {
public:
    static void Describe(Engine::Type<EventAnalyticsService>& type);

    const Engine::SceneObject* sdkObjectTemplate = nullptr;  ///< What the network needs in the scene, if anything.

    // Without a template, it only starts the SDK.
    void Init() override;
    void NewDesignEvent(std::string_view eventName) override;
    void NewDesignEvent(std::string_view eventName, float amount) override;
    void NewResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override;
    void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                          std::string_view cartType) override;
    // An action or type outside the known range is sent as undefined, not dropped.
    void NewAdEvent(AdAction adAction, AdType adType, std::string_view adSdkName, std::string_view adPlacement,
                    std::int64_t duration) override;
};

}  // namespace ServiceSystem
