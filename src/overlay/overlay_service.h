#pragma once

#include "game/namespaces.h"
#include "services/service_manager.h"

namespace Engine {
class Content;
}

namespace VSK::DebugOverlay {

/// The overlay runs only while this service is enabled, which it is not in the shipped content.
class DebugOverlayService final : public Service {
public:
    /// Switches it on, before the first frame. Throws when the content does not list it.
    static void Enable(Content& content);
};

}  // namespace VSK::DebugOverlay
