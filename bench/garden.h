#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/scene/stage.h"
#include "game/main/game.h"
#include "game/world/world.h"
#include "platform/headless_host.h"

namespace Bench {

/// The shipped game, on a clock of its own and with a GPU that draws nothing.
class Garden {
public:
    /// Without a folder the save stays in memory.
    explicit Garden(const std::optional<std::filesystem::path>& dataFolder = {}, std::uint64_t seed = 1);

    Engine::Stage& stage() { return *stage_; }
    VSK::Game& game() const { return *game_; }
    VSK::World& world() const { return *game_->worlds.front(); }

    void Frame();
    void Wait(double seconds);
    /// Places every building, grown and upgraded, and starts the game again from that save.
    void Fill();

private:
    void Start();

    Platform::HeadlessHost headless_;
    std::uint64_t seed_;
    std::optional<Engine::Stage> stage_;
    VSK::Game* game_ = nullptr;
};

}  // namespace Bench
