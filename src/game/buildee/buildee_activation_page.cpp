/*
 * Shows a building's wait and offers two ways to shorten it. The ad button's reward leads to
 * `Accelerate`, and the gem button leads to `Skip`, which leaves the payment to the building.
 * Neither closes the page; the labels follow the building's states, and the view polls the
 * activated status and the time left on each host frame while open.
 */
#include "game/buildee/buildee_activation_page.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/view_members.h"
#include "engine/render/sprite.h"
#include "game/ads/ad_button.h"
#include "game/buildee/buildee.h"
#include "game/main/game.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

void BuildeeActivationPage::Describe(Type<BuildeeActivationPage>& type) {
    type.Base<Page>();
    type.Field("name", &BuildeeActivationPage::name, LangerTextCrewAttribute{});
    type.Field("icon", &BuildeeActivationPage::icon, ImageCrewAttribute{});
    type.Field("canSkip", &BuildeeActivationPage::canSkip, SceneObjectCrewAttribute{});
    type.Field("skipCost", &BuildeeActivationPage::skipCost, TextCrewAttribute{});
    type.Field("canAccelerate", &BuildeeActivationPage::canAccelerate, SceneObjectCrewAttribute{});
    type.Field("isAccelerated", &BuildeeActivationPage::isAccelerated, SceneObjectCrewAttribute{});
    type.Field("adButton", &BuildeeActivationPage::adButton, ViewCrewAttribute{});
    type.Method("Skip", &BuildeeActivationPage::Skip, CrewMethodAttribute{});
    type.Method("Back", &BuildeeActivationPage::Back, CrewMethodAttribute{});
}

// `buildee` is declared first in the class, so the initialisers after it may read it. The skip
// price is tied to `activateLeftTime` and is formatted anew as the countdown moves, while
// `canSkip` is fixed by the config.
BuildeeActivationPage::BuildeeActivationPage(Buildee& shown)
    : buildee(shown),
      name(buildee.config().title),
      icon(buildee.config().buildeeIcon),
      canSkip(buildee.config().activationSkipCost != nullptr),
      skipCost([this] { return FormatNumber(buildee.GetSkipActivationCost()); }, buildee.activateLeftTime),
      canAccelerate([this] { return !buildee.accelerated; }, buildee.accelerated),
      isAccelerated(buildee.accelerated) {}

// The ad button needs the page's context, so it is made here and not in the constructor. Its
// callback holds a plain `this`.
void BuildeeActivationPage::OnContext() {
    Page::OnContext();
    adButton = std::make_shared<AdButtonViewable>(context(), [this](const auto&) { Accelerate(); });
    adButton->Ensure("buildee_accelerate");
    Analytics().NewDesignEvent("page_buildeeActivation:buildeeActivation_open");
}

void BuildeeActivationPage::Accelerate() {
    buildee.AccelerateActivation();
    // Saving comes after the flag is set, so the saved game already holds the faster pace the
    // player watched an ad for.
    buildee.world().game().Save();
    Analytics().NewDesignEvent("page_buildeeActivation:buildeeActivation_accelerate");
}

void BuildeeActivationPage::Skip() {
    buildee.SkipActivation();
}

void BuildeeActivationPageView::Describe(Type<BuildeeActivationPageView>& type) {
    type.Base<ViewOf>();
    type.Field("notActivated", &BuildeeActivationPageView::notActivated);
    type.Field("activated", &BuildeeActivationPageView::activated);
    type.Field("timer", &BuildeeActivationPageView::timer);
}

// Both objects are set from the same test, so exactly one of them is switched on. A closed view
// has no viewable to read, hence the early return.
void BuildeeActivationPageView::OnHostFrame() {
    if (!isOpen()) return;
    const Buildee& buildee = viewable().buildee;
    notActivated.SetActive(!buildee.activated());
    activated.SetActive(buildee.activated());
    countdown_.Show(timer, buildee.world().game().TickToTime(buildee.activateLeftTime));
}

}  // namespace VSK
