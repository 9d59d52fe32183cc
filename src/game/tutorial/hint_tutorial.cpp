/*
 * Keeps a tutorial's hint through the game's cuelet manager, with the tutorial itself as the key,
 * so that no handle is stored here.
 */
#include "game/tutorial/hint_tutorial.h"

#include "game/buildee/buildee.h"
#include "game/main/game.h"
#include "game/world/world.h"

namespace VSK {

void HintTutorial::KeepHint(bool wanted, FunctionRef<void(Cuelet&)> setup) const {
    wanted ? EnsureHint(setup) : RemoveHint();
}

void HintTutorial::EnsureHint(FunctionRef<void(Cuelet&)> setup) const {
    game().cueletManager->EnsureCuelet(this, setup);
}

void HintTutorial::RemoveHint() const {
    game().cueletManager->RemoveCuelet(this);
}

HintTutorial::Predicate HintTutorial::Key(std::string key) {
    return [key = std::move(key)](const CueletTarget& target) { return target.IsKey(key); };
}

// The test asks for the page anew at each call and holds `this`, so it must not outlive the
// tutorial.
HintTutorial::Predicate HintTutorial::AtHome(Predicate canShow) const {
    return
        [this, canShow = std::move(canShow)](const CueletTarget& target) { return canShow(target) && IsHomeOnTop(); };
}

Buildee* HintTutorial::FindBuildee(const BuildeeConfig& kind) const {
    for (const auto& entity : world().entities) {
        // Kinds are compared by address. A match that is no `Buildee` gives null and ends the
        // search.
        if (&entity->config() == &kind) return dynamic_cast<Buildee*>(entity.get());
    }
    return nullptr;
}

}  // namespace VSK
