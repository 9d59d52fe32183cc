#pragma once

namespace VSK::DebugOverlay {

/// Makes the overlay's classes known to content, and its debuggers to their tab.
void RegisterTypes();

}  // namespace VSK::DebugOverlay
