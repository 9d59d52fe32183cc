#pragma once

#include <memory>

#include "corvane/navigator/page.h"
#include "corvane/reactive/view.h"
#include "game/signals/signal_broker.h"

namespace VSK {

class ClaimFloaterViewable;
class CueletManagerViewable;
class CutsceneConfig;
class CutscenePlayerViewable;
class Game;
class GamePage;
class HomePage;
class ScenarioPlayerViewable;
class SlotViewable;
class ToasterViewable;

/// Everything that is on screen: the pages, and the layers above them.
class GameViewable final : public Viewable, public IWithContext {
public:
    static void Describe(Type<GameViewable>& type);

    explicit GameViewable(Game& shown) : game(shown) {}

    static GameViewable& Of(const Context& context) { return context.Require<GameViewable>(); }

    Game& game;
    std::shared_ptr<NavigatorViewable> navigator;
    std::shared_ptr<ToasterViewable> toaster;
    std::shared_ptr<ScenarioPlayerViewable> scenarioPlayer;
    std::shared_ptr<CueletManagerViewable> cueletManager;
    std::shared_ptr<CutscenePlayerViewable> cutscenePlayer;
    std::shared_ptr<ClaimFloaterViewable> claimFloater;
    StateSelector<bool> noCutscene;

    Event<SlotViewable&> onSlotSelected;
    std::shared_ptr<GamePage> gamePage;
    std::shared_ptr<HomePage> homePage;

    /// Where the game's dialogs go: beside the home page.
    NavigatorContext& navigatorContext() const;
    bool IsHomeOnTop() const;

    /// There was no save to open.
    void OnNewGame();
    /// A saved game was opened.
    void OnLoad();
    /// The player is back, and the time away has been applied.
    void OnReturn();
    void OnContext() override;

private:
    Task<> PlayWithoutHome(const CutsceneConfig* cutscene);
};

class GameView final : public ViewOf<GameViewable> {};

struct NavigatorChangedSignal : Signal {
    NavigatorViewable& navigator;
};

}  // namespace VSK
