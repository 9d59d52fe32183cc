/*
 * Decides when to ask for a rating and handles the answer. A lab claim starts a timer, the timer
 * marks the dialog as due, and a later navigator change that finds the home page on top opens it.
 * The page's buttons open the store, close the dialog or ask for a reminder, which waits for the
 * same kind of navigator change. The flags on the asker carry this state between the steps.
 */
#include "game/rating/rating_us.h"

#include "corvane/langer/langer.h"
#include "engine/scene/stage.h"
#include "game/dialogs/toaster.h"
#include "game/home/home_page.h"
#include "game/lab/lab.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "platform/host.h"
#include "platform/launcher.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {
constexpr TimeSpan kReminderDelay = std::chrono::hours(24);
}

void RatingUsData::Describe(Type<RatingUsData>& type) {
    type.Field("rateShown", &RatingUsData::rateShown, JsonDataAttribute{});
    type.Field("shouldRemind", &RatingUsData::shouldRemind, JsonDataAttribute{});
}

void RatingUsConfig::Describe(Type<RatingUsConfig>& type) {
    type.Base<Config>();
    type.Field("waitTime", &RatingUsConfig::waitTime);
}

void RatingUs::OnContext() {
    SignalBroker::WithContext(context())
        .Listen<LabClaimSignal>([this](const auto&) { context().StartTask(Arm()); })
        .Listen<NavigatorChangedSignal>([this](const auto& signal) { ShowIfDue(signal.navigator); });
}

Task<> RatingUs::Arm() {
    // Claims repeat, so the flags let one timer run at a time and none start once the dialog is
    // due or has been shown. The two waiting flags are not saved: after a restart during the wait,
    // another claim starts it again.
    if (rateShown || willShow || shouldShow) co_return;
    willShow = true;
    co_await Seconds(config().waitTime);
    shouldShow = true;
    willShow = false;
}

void RatingUs::ShowIfDue(const NavigatorViewable& navigator) {
    const Game& game = Game::Of(context());
    const GameViewable& screen = *game.viewable;
    // Nothing is lost by returning here, since the flags stay set and the next navigator change
    // tries again. The last check keeps a second dialog from opening over the first.
    if (!screen.IsHomeOnTop() || !screen.homePage->navigatorContext || navigator.Has<RatingUsPage>()) return;
    if (shouldShow) {
        Rate();
        rateShown = true;
        shouldShow = false;
    } else if (shouldRemind && game.GetNowTicks() > nextTime) {
        // After a load the reminder time is back at 0, so a saved reminder is due on the next
        // visit home, even before a day has passed.
        Rate();
        shouldRemind = false;
    }
}

void RatingUs::Rate() {
    GameViewable::Of(context()).navigatorContext().PushDialog(std::make_shared<RatingUsPage>(*this));
}

void RatingUs::Remind() {
    shouldRemind = true;
    nextTime = Game::Of(context()).GetNowTicks() + kReminderDelay.count();
}

void RatingUs::LoadData(const RatingUsData& data) {
    rateShown = data.rateShown;
    shouldRemind = data.shouldRemind;
}

void RatingUsPage::Describe(Type<RatingUsPage>& type) {
    type.Base<Page>();
    type.Method("Rate", &RatingUsPage::Rate, CrewMethodAttribute{});
    type.Method("Back", &RatingUsPage::Back, CrewMethodAttribute{});
    type.Method("Remind", &RatingUsPage::Remind, CrewMethodAttribute{});
}

void RatingUsPage::Rate() {
    const auto* listing = ServiceManager::instance->GetService<GameService>();
    // With no service or an empty address the store is not opened, but the player is still thanked
    // and the dialog closes.
    if (listing && !listing->rateUrl.empty()) Stage::Current().host().launcher.OpenUrl(listing->rateUrl);
    Toaster::Toast(context(), LangerManager::Get("page_rating_thanks"));
    PopPage();
    Analytics().NewDesignEvent("page_rating:rating_rate");
}

void RatingUsPage::Back() {
    PopPage();
    Analytics().NewDesignEvent("page_rating:rating_pop");
}

void RatingUsPage::Remind() {
    PopPage();
    ratingUs.Remind();
}

}  // namespace VSK
