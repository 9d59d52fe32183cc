#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/stage.h"
#include "game/main/game.h"
#include "game/world/world.h"
#include "platform/headless_host.h"

namespace Bench {

/// The shipped game, on a clock of its own and with a GPU that draws nothing.
class Garden {
public:
    /// Without its views the game plays by the same rules, and much faster.
    enum class Views { Shown, None };

    /// Without a folder the save stays in memory; without time hosts the clock is the device's.
    explicit Garden(const std::optional<std::filesystem::path>& dataFolder = {}, std::uint64_t seed = 1,
                    Views views = Views::Shown, std::vector<std::string> timeHosts = {});

    Engine::Stage& stage() { return *stage_; }
    VSK::Game& game() const { return *game_; }
    VSK::World& world() const { return *game_->worlds.front(); }

    void Frame();
    void Frame(double seconds);
    void Wait(double seconds);
    /// Pauses the game for so long, and returns to it.
    void Leave(double seconds);
    /// Places every building, grown and upgraded, and starts the game again from that save.
    void Fill();

private:
    void Start();

    Platform::HeadlessHost headless_;
    /// The headless one lists all that it plays, which would count as the game's memory.
    Platform::SilentAudioDevice audio_;
    Platform::Host host_{headless_.clock, headless_.nullGpu,     headless_.host().keyboard, audio_,
                         headless_.prefs, headless_.http,        headless_.notifications,   headless_.launcher,
                         headless_.adSdk, headless_.analyticsSdk};
    std::uint64_t seed_;
    Views views_;
    std::vector<std::string> timeHosts_;
    std::optional<Engine::Stage> stage_;
    VSK::Game* game_ = nullptr;
};

}  // namespace Bench
