#include "game/main/game_viewable.h"

#include "corvane/members/view_members.h"
#include "game/dialogs/toaster.h"
#include "game/home/home_page.h"
#include "game/main/game.h"
#include "game/main/game_page.h"
#include "game/main/opening_page.h"
#include "game/rewards/claim_floater.h"
#include "game/rewards/comeback_page.h"

namespace VSK {

void GameViewable::Describe(Type<GameViewable>& type) {
    type.Base<Viewable>();
    type.Field("navigator", &GameViewable::navigator, ViewCrewAttribute{});
    type.Field("toaster", &GameViewable::toaster, ViewCrewAttribute{});
    type.Field("claimFloater", &GameViewable::claimFloater, ViewCrewAttribute{});
}

void GameViewable::OnContext() {
    navigator = context().Put(std::make_shared<NavigatorViewable>());
    toaster = context().Put(std::make_shared<ToasterViewable>());
    claimFloater = context().Put(std::make_shared<ClaimFloaterViewable>());

    context().Keep(navigator->onStackChanged.Subscribe(
        [this] { game.signalBroker.Call(NavigatorChangedSignal{.navigator = *navigator}, this); }));
    // Each is stored before it is pushed, since its start may look it up here.
    navigator->Push(gamePage = std::make_shared<GamePage>(*this));
    gamePage->navigatorContext->PushNested(homePage = std::make_shared<HomePage>());
}

NavigatorContext& GameViewable::navigatorContext() const {
    return *homePage->navigatorContext;
}

bool GameViewable::IsHomeOnTop() const {
    return homePage && homePage->isTop();
}

void GameViewable::OnLoad() {
    OnReturn();
    navigatorContext().Push(std::make_shared<OpeningPage>());
}

void GameViewable::OnReturn() {
    ComebackPage::Do(gamePage->shownWorld());
}

}  // namespace VSK
