#pragma once

namespace Engine {

class Stage;

/// Makes the engine's classes known to content.
void RegisterTypes();

/// Gives a new stage the engine's systems, in their order within the frame.
void AddSystems(Stage& stage);

}  // namespace Engine
