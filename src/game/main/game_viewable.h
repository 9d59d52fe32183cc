#pragma once

#include <memory>

#include "corvane/navigator/page.h"
#include "corvane/reactive/view.h"
#include "game/signals/signal_broker.h"

namespace VSK {

class ClaimFloaterViewable;
class Game;
class GamePage;
class HomePage;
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
    std::shared_ptr<ClaimFloaterViewable> claimFloater;

    Event<SlotViewable&> onSlotSelected;
    std::shared_ptr<GamePage> gamePage;
    std::shared_ptr<HomePage> homePage;

    /// Where the game's dialogs go: beside the home page.
    NavigatorContext& navigatorContext() const;
    bool IsHomeOnTop() const;

    /// A saved game was opened.
    void OnLoad();
    /// The player is back, and the time away has been applied.
    void OnReturn();
    void OnContext() override;
};

class GameView final : public ViewOf<GameViewable> {};

struct NavigatorChangedSignal : Signal {
    NavigatorViewable& navigator;
};

}  // namespace VSK
