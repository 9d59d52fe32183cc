/*
 * Writes each analytics event as one log line, made of the event's kind and then its values in the
 * order of the parameters. The values bear no labels, so a reader tells them apart by position,
 * and flows, actions and types appear as their numeric codes.
 */
#include "platform/analytics_sdk.h"

#include "platform/log.h"

namespace Platform {

void LoggingAnalyticsSdk::Initialize() {
    Log::Info("[Analytics] ready");
}

void LoggingAnalyticsSdk::DesignEvent(std::string_view name, std::optional<float> value) {
    // Without a value the line ends at the name, which keeps a missing value apart from a 0.
    value ? Log::Info("[Analytics] design {} {}", name, *value) : Log::Info("[Analytics] design {}", name);
}

void LoggingAnalyticsSdk::ResourceEvent(int flow, std::string_view currency, float amount, std::string_view itemType,
                                        std::string_view itemId) {
    Log::Info("[Analytics] resource {} {} {} {} {}", flow, currency, amount, itemType, itemId);
}

void LoggingAnalyticsSdk::BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                        std::string_view itemId, std::string_view cartType) {
    Log::Info("[Analytics] business {} {} {} {} {}", currency, amount, itemType, itemId, cartType);
}

void LoggingAnalyticsSdk::AdEvent(int action, int type, std::string_view sdkName, std::string_view placement,
                                  std::int64_t duration) {
    Log::Info("[Analytics] ad {} {} {} {} {}", action, type, sdkName, placement, duration);
}

}  // namespace Platform
