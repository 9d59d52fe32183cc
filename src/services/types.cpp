#include "services/types.h"

#include "services/sample/sample_analytics_service.h"

namespace ServiceSystem {

void RegisterTypes() {
    using Engine::Register;
    Register<ServiceManager, ServiceManagerConfig, GameService>();
    Register<Sample::SampleAnalyticsService>();
}

}  // namespace ServiceSystem
