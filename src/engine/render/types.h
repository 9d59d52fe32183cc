#pragma once

namespace Engine {

/// The cameras, renderers and colliders, and the parts of the interface that are drawn.
void RegisterRenderTypes();

}  // namespace Engine
