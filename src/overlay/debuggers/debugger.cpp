/*
 * Ties a debugger to its tab and finds the running game for those that work on it. OnUI checks
 * hasGame before it calls DrawControls, so controls can use game and world without a check of
 * their own. Code that calls those two from elsewhere must check first.
 */
#include "overlay/debuggers/debugger.h"

#include "engine/scene/scene.h"
#include "game/main/game.h"
#include "game/main/game_page.h"
#include "game/main/game_viewable.h"
#include "game/main/main.h"
#include "overlay/debuggers/debugger_tab.h"

namespace VSK {

void DebugOverlay::Debugger::_Setup(DebuggerTab& tab, int givenId) {
    manager = &tab;
    id = givenId;
    Setup();
}

void DebugOverlay::Debugger::CloseDebugger() const {
    manager->manager->SetPanel(false);
}

Main* BaseDebugger::main() const {
    // While nothing is found the handle stays empty, so the next call searches again.
    if (!main_) main_ = Scene::Current().FindComponent<Main>();
    return main_.get();
}

bool BaseDebugger::hasGame() const {
    return main() && main()->game;
}

Game& BaseDebugger::game() const {
    return *main()->game;
}

World& BaseDebugger::world() const {
    return game().viewable->gamePage->shownWorld();
}

void BaseDebugger::OnUI(ImUI::ImUIBuilder& ui) {
    hasGame() ? DrawControls(ui) : ui.Label("No game is running.");
}

}  // namespace VSK
