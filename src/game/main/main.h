#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/scope/config.h"
#include "game/main/time_handler.h"

namespace VSK {

class Game;
class GameView;

/// Starts and drives the game: it sets the clock, builds the model, runs its ticks, and applies every span away
/// exactly once.
class Main final : public Component {
public:
    static void Describe(Type<Main>& type);

    ConfigContainer* config = nullptr;
    /// A template. Each game gets a copy of its own, so no view is left over a game that is gone.
    const GameView* gameView = nullptr;
    TimeHandlerView* timeHandlerView = nullptr;
    /// None, one for all three time services, or one each.
    std::vector<std::string> timeHosts;
    double timeTimeout = 5;  ///< Seconds per request; above 0.

    /// Null until the clock is first set.
    std::shared_ptr<Game> game;
    std::shared_ptr<Context> context;
    std::optional<TimeHandler> timeHandler;
    Event<> onTick;

    /// Ends the running game, if any, without saving it, and builds one from the preference store.
    void LoadGame();

    void OnHostFirstFrame() override;
    void OnHostFrame() override;
    void OnHostPause(bool pauseStatus) override;
    void OnHostQuit() override;
    void OnHostDestroy() override { EndGame(); }
    void OnEditorValidate() override;

private:
    Task<> Init();
    Task<> Resume();
    void Synchronise(Task<> flow);
    void EndGame();

    Handle<SceneObject> shownGame_;
    TaskHandle synchronising_;
    double lastTick_ = 0;   ///< The engine time at which the last tick was due.
    double lastFrame_ = 0;  ///< The engine time of the last frame.
    /// Set from a pause until the time since has been applied.
    std::optional<DateTime> pausedTime_;
};

}  // namespace VSK
