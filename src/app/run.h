#pragma once

namespace Engine {
class Stage;
}

namespace App {

struct Options;

/// Loads all content, so that a mistake anywhere shows at once, and then the main scene.
void LoadGame(Engine::Stage& stage);

/// Opens the window and plays until the player quits.
void Run(const Options& options);

}  // namespace App
