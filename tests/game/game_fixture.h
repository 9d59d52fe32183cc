#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/main/main.h"
#include "game/world/world.h"
#include "tests/support/stage_fixture.h"

namespace VSK {

/// The model on the shipped content, with nothing on screen. Tests of rules use this; what a player sees and taps is
/// tested by the journeys in tests/play.
class GameTest : public StageTest {
protected:
    /// Without a folder, the save stays in memory.
    explicit GameTest(const std::optional<std::filesystem::path>& dataFolder = std::nullopt);

    /// Starts the game from whatever is stored, in place of a running one, which is not saved first.
    void Start(const std::string& mainFields = {});
    /// An orderly quit, time away, and a new start.
    void Restart(double secondsAway = 0);
    void Tick(int count = 1) const;

    Game& game() const { return *main->game; }
    World& world() const { return *game().worlds.front(); }
    std::string StoredText() const { return headless.prefs.GetString("maingame"); }

    /// Adds a building by its key, as if it were bought, and lets it finish activating.
    template <class T = Buildee>
    T& Build(std::string_view key) {
        return dynamic_cast<T&>(BuildActivated(key));
    }

    /// The analytics events so far, as the sample service logs them.
    std::vector<std::string> AnalyticsEvents() const;

    Handle<Main> main;
    bool guidance = false;  ///< Whether the first Start leaves the start cutscene and the tutorials in.

private:
    Buildee& BuildActivated(std::string_view key) const;
};

}  // namespace VSK
