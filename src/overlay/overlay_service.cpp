/*
 * Looks through the services that content loads from config/services and enables the first overlay
 * service among them, or throws when there is none.
 */
#include "overlay/overlay_service.h"

#include "engine/content/content.h"

namespace VSK::DebugOverlay {

void DebugOverlayService::Enable(Content& content) {
    for (Service* service : content.Load<ServiceManagerConfig>("config/services").services) {
        if (dynamic_cast<DebugOverlayService*>(service)) return service->SetEnabled(true);
    }
    throw std::runtime_error("config/services.yaml lists no DebugOverlayService");
}

}  // namespace VSK::DebugOverlay
