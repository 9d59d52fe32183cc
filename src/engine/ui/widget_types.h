#pragma once

namespace Engine {

/// Makes the layouts and widgets known to content.
void RegisterWidgetTypes();

}  // namespace Engine
