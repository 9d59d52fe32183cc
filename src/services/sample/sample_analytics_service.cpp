/*
 * Writes each analytics event as a message in the log and sends it nowhere else. Enums are logged
 * by name, and the three kinds of event with five values share one format.
 */
#include "services/sample/sample_analytics_service.h"

#include "platform/log.h"

namespace ServiceSystem::Sample {

using Engine::EnumName;
using Platform::Log;

namespace {
// Filled by position, so the order of a call's arguments is the order in the log: a business event
// of USD, 99, pack, gems and shop reads "[SampleAnalytics] USD 99 pack gems shop".
constexpr std::string_view kFiveValues = "[SampleAnalytics] {0} {1} {2} {3} {4}";
}

void SampleAnalyticsService::NewDesignEvent(std::string_view eventName) {
    Log::Info("[SampleAnalytics] {0}", eventName);
}

void SampleAnalyticsService::NewDesignEvent(std::string_view eventName, float amount) {
    Log::Info("[SampleAnalytics] {0} {1}", eventName, amount);
}

void SampleAnalyticsService::NewResourceEvent(ResourceFlowType flowType, std::string_view resourceName, float amount,
                                              std::string_view source, std::string_view medium) {
    Log::Info(kFiveValues, EnumName(flowType), resourceName, amount, source, medium);
}

void SampleAnalyticsService::NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                              std::string_view itemId, std::string_view cartType) {
    Log::Info(kFiveValues, currency, amount, itemType, itemId, cartType);
}

void SampleAnalyticsService::NewAdEvent(AdAction adAction, AdType adType, std::string_view adSdkName,
                                        std::string_view adPlacement, std::int64_t duration) {
    // Logged as given, without the range check that the network's back-end applies.
    Log::Info(kFiveValues, EnumName(adAction), EnumName(adType), adSdkName, adPlacement, duration);
}

}  // namespace ServiceSystem::Sample
