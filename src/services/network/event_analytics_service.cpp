/*
 * Passes each analytics event to the SDK of the current stage's host, which is looked up anew for
 * each call. Enums become the SDK's integers on the way: flow types are matched to its constants,
 * ad actions and types keep their own number within a checked range.
 */
#include "services/network/event_analytics_service.h"

#include "engine/scene/stage.h"
#include "platform/analytics_sdk.h"
#include "platform/host.h"

namespace ServiceSystem {

using Platform::AnalyticsSdk;

namespace {

AnalyticsSdk& Sdk() {
    return Engine::Stage::Current().host().analyticsSdk;
}

/// The network numbers actions and types as we do, up to `last`.
template <class Enum>
int CodeOf(Enum value, Enum last) {
    // Undefined and values out of range become the SDK's own undefined code. With AppOpen (7) as
    // `last`, RewardedVideo goes out as 2, while a cast 8 goes out as kUndefined.
    return value > Enum::Undefined && value <= last ? static_cast<int>(value) : AnalyticsSdk::kUndefined;
}

}  // namespace

void EventAnalyticsService::Describe(Engine::Type<EventAnalyticsService>& type) {
    type.Base<AnalyticsService>();
    type.Field("sdkObjectTemplate", &EventAnalyticsService::sdkObjectTemplate);
}

void EventAnalyticsService::Init() {
    // The scene object, where a template is set, is made before the SDK starts.
    if (sdkObjectTemplate) Engine::Instantiate(*sdkObjectTemplate);
    Sdk().Initialize();
}

void EventAnalyticsService::NewDesignEvent(std::string_view eventName) {
    // Having no amount stays distinct from an amount of 0, which the other overload passes on.
    Sdk().DesignEvent(eventName, std::nullopt);
}

void EventAnalyticsService::NewDesignEvent(std::string_view eventName, float amount) {
    Sdk().DesignEvent(eventName, amount);
}

void EventAnalyticsService::NewResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                             std::string_view itemType, std::string_view itemId) {
    const int flow = flowType == ResourceFlowType::Sink ? AnalyticsSdk::kSinkFlow : AnalyticsSdk::kSourceFlow;
    Sdk().ResourceEvent(flow, currency, amount, itemType, itemId);
}

void EventAnalyticsService::NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                             std::string_view itemId, std::string_view cartType) {
    Sdk().BusinessEvent(currency, amount, itemType, itemId, cartType);
}

void EventAnalyticsService::NewAdEvent(AdAction adAction, AdType adType, std::string_view adSdkName,
                                       std::string_view adPlacement, std::int64_t duration) {
    Sdk().AdEvent(CodeOf(adAction, AdAction::Loaded), CodeOf(adType, AdType::AppOpen), adSdkName, adPlacement,
                  duration);
}

}  // namespace ServiceSystem
