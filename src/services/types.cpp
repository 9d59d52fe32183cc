/*
 * Registers the network and the sample back-ends side by side, so that content may list either;
 * the choice between them lies in the config's list, not here.
 */
#include "services/types.h"

#include "services/network/event_analytics_service.h"
#include "services/network/network_ad_service.h"
#include "services/sample/sample_ad_service.h"
#include "services/sample/sample_analytics_service.h"

namespace ServiceSystem {

void RegisterTypes() {
    using Engine::Register;
    Register<ServiceManager, ServiceManagerConfig, GameService>();
    Register<NetworkAdService, EventAnalyticsService>();
    Register<Sample::SampleAdService, Sample::SampleAdManager, Sample::SampleAnalyticsService>();
}

}  // namespace ServiceSystem
