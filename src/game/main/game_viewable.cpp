/*
 * Assembles the screen for one game and decides what is shown when it starts or the player
 * returns. `OnContext` puts the layers into the context, then pushes the game page and nests the
 * home page in it. The entry points for a new game, a loaded game and a return rely on those
 * pages, so they may run only after it.
 */
#include "game/main/game_viewable.h"

#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/cuelet/cuelet_view.h"
#include "game/cutscene/cutscene.h"
#include "game/dialogs/toaster.h"
#include "game/home/home_page.h"
#include "game/main/game.h"
#include "game/main/game_page.h"
#include "game/main/opening_page.h"
#include "game/rewards/claim_floater.h"
#include "game/rewards/comeback_page.h"
#include "game/scenario/scenario_player.h"

namespace VSK {

void GameViewable::Describe(Type<GameViewable>& type) {
    type.Base<Viewable>();
    type.Field("navigator", &GameViewable::navigator, ViewCrewAttribute{});
    type.Field("toaster", &GameViewable::toaster, ViewCrewAttribute{});
    type.Field("scenarioPlayer", &GameViewable::scenarioPlayer, ViewCrewAttribute{});
    type.Field("cueletManager", &GameViewable::cueletManager, ViewCrewAttribute{});
    type.Field("cutscenePlayer", &GameViewable::cutscenePlayer, ViewCrewAttribute{});
    type.Field("claimFloater", &GameViewable::claimFloater, ViewCrewAttribute{});
    type.Field("noCutscene", &GameViewable::noCutscene, SceneObjectCrewAttribute{});
}

// The scenario player and cuelet manager of the game are dereferenced here, so the model must have
// created them already.
void GameViewable::OnContext() {
    navigator = context().Put(std::make_shared<NavigatorViewable>());
    toaster = context().Put(std::make_shared<ToasterViewable>());
    scenarioPlayer = context().Put(std::make_shared<ScenarioPlayerViewable>(*game.scenarioPlayer));
    cueletManager = context().Put(std::make_shared<CueletManagerViewable>(*game.cueletManager));
    cutscenePlayer = context().Put(std::make_shared<CutscenePlayerViewable>());
    claimFloater = context().Put(std::make_shared<ClaimFloaterViewable>());
    // Built from the cutscene player, which must therefore exist by now. The second argument is
    // the state that the answer depends on.
    noCutscene.Create([this] { return !cutscenePlayer->cutscene.value(); }, cutscenePlayer->cutscene);

    // Subscribed before the first push, so the handler is in place for the pages pushed below.
    context().Keep(navigator->onStackChanged.Subscribe([this] {
        game.signalBroker.Call(NavigatorChangedSignal{.navigator = *navigator}, this);
        CueletManagerView::dirtyTargets = true;
    }));
    // Each is stored before it is pushed, since its start may look it up here.
    navigator->Push(gamePage = std::make_shared<GamePage>(*this));
    gamePage->navigatorContext->PushNested(homePage = std::make_shared<HomePage>());
}

// Needs the home page to be there, unlike `IsHomeOnTop`, which answers false before then.
NavigatorContext& GameViewable::navigatorContext() const {
    return *homePage->navigatorContext;
}

bool GameViewable::IsHomeOnTop() const {
    return homePage && homePage->isTop();
}

void GameViewable::OnNewGame() {
    if (game.config().startCutscene) context().StartTask(PlayWithoutHome(game.config().startCutscene));
}

// The empty page covers the home page, so it does not count as being on top while the cutscene
// runs. The cutscene is started before the wait, because `noCutscene` holds while none is playing
// and the cover would be popped at once.
Task<> GameViewable::PlayWithoutHome(const CutsceneConfig* cutscene) {
    const auto cover = navigatorContext().Push(std::make_shared<EmptyPage>());
    cutscenePlayer->PlayCutscene(*cutscene);
    co_await Until([this] { return noCutscene.value(); });
    cover->PopPage();
}

// The opening page is pushed last, so it lies over anything that `OnReturn` has pushed in the same
// place.
void GameViewable::OnLoad() {
    OnReturn();
    navigatorContext().Push(std::make_shared<OpeningPage>());
}

void GameViewable::OnReturn() {
    ComebackPage::Do(gamePage->shownWorld());
}

}  // namespace VSK
