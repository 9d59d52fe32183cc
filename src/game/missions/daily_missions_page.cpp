/*
 * Turns the state of the day into what the missions page shows, through selectors that follow it.
 * OnContext sets up two lists of rows, one for missions and one for rewards, and each is built
 * again when its source list reports a change. Mission reports one on completing and on claiming,
 * so those replace the mission rows too. The Claim methods pass the call on, leaving it to Mission
 * and DailyMissions to refuse a second payment.
 */
#include "game/missions/daily_missions_page.h"

#include "corvane/langer/langer_text.h"
#include "corvane/list/list_loader.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/flagger/flagger.h"
#include "game/missions/daily_missions.h"
#include "game/rewards/reward_viewable.h"
#include "services/analytics_service.h"

namespace VSK {

namespace Pages::NSDailyMissions {

void DailyMissionItemViewable::Describe(Type<DailyMissionItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("title", &DailyMissionItemViewable::title, LangerTextCrewAttribute{});
    type.Field("waiting", &DailyMissionItemViewable::waiting, SceneObjectCrewAttribute{});
    type.Field("completed", &DailyMissionItemViewable::completed, SceneObjectCrewAttribute{});
    type.Field("claimed", &DailyMissionItemViewable::claimed, SceneObjectCrewAttribute{});
    type.Field("notClaimed", &DailyMissionItemViewable::notClaimed, SceneObjectCrewAttribute{});
    type.Field("isProgress", &DailyMissionItemViewable::isProgress, SceneObjectCrewAttribute{});
    type.Field("progress", &DailyMissionItemViewable::progress, BarCrewAttribute{});
    type.Field("progressText", &DailyMissionItemViewable::progressText, TextCrewAttribute{});
    type.Field("reward", &DailyMissionItemViewable::reward, ViewCrewAttribute{});
    type.Field("flagger", &DailyMissionItemViewable::flagger, ViewCrewAttribute{});
    type.Method("Claim", &DailyMissionItemViewable::Claim, CrewMethodAttribute{});
}

// The initialisers read `mission` and not `shown`, which has been moved from by then. The
// selectors capture `this`, so a row has to stay where it was made.
DailyMissionItemViewable::DailyMissionItemViewable(std::shared_ptr<Mission> shown)
    : mission(std::move(shown)),
      title(mission->config().title),
      waiting([this] { return !mission->completed && !mission->claimed; }, mission->completed, mission->claimed),
      completed([this] { return mission->completed && !mission->claimed; }, mission->completed, mission->claimed),
      claimed(mission->claimed),
      notClaimed([this] { return !mission->claimed; }, mission->claimed),
      reward(std::make_shared<RewardViewable>(mission->context(), mission->config().reward)),
      flagger(std::make_shared<FlaggerStateViewable>(*mission->flagger)) {
    // Other kinds of mission leave here with `isProgress` false and without the two progress
    // selectors.
    const auto* counting = dynamic_cast<ProgressMission*>(mission.get());
    if (!counting) return;
    isProgress = true;
    // Validation requires a target of at least 1, so the division below has no zero to meet.
    const int target = counting->config().target;
    // The casts avoid integer division, which would give 0 until the target was reached: 3 of 12
    // gives 0.25. The captured pointer stays valid while the row lives, because `mission` shares
    // ownership.
    progress.Create([=] { return static_cast<float>(counting->progress) / static_cast<float>(target); },
                    counting->progress);
    // Shows the same 3 of 12 as "3/12".
    progressText.Create([=] { return Format("{0}/{1}", counting->progress.value(), target); }, counting->progress);
}

void DailyMissionItemViewable::Claim() {
    mission->Claim();
    Analytics().NewDesignEvent("page_dailyMission:dailyMission_collect_single:" + mission->config().key());
}

void RewardItemViewable::Describe(Type<RewardItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("reward", &RewardItemViewable::reward, ViewCrewAttribute{});
}

}  // namespace Pages::NSDailyMissions

void DailyMissionsPage::Describe(Type<DailyMissionsPage>& type) {
    type.Base<Page>();
    type.Field("missions", &DailyMissionsPage::missions, ListLoaderCrewAttribute{});
    type.Field("rewards", &DailyMissionsPage::rewards, ListLoaderCrewAttribute{});
    type.Field("canClaim", &DailyMissionsPage::canClaim, SelectableCrewAttribute{"Claim"});
    type.Field("claimed", &DailyMissionsPage::claimed, SceneObjectCrewAttribute{});
    type.Field("notClaimed", &DailyMissionsPage::notClaimed, SceneObjectCrewAttribute{});
    type.Method("Claim", &DailyMissionsPage::Claim, CrewMethodAttribute{});
    type.Method("Back", &DailyMissionsPage::Back, CrewMethodAttribute{});
}

void DailyMissionsPage::OnContext() {
    using namespace Pages::NSDailyMissions;
    Page::OnContext();
    // The list is the only dependency, so adding, clearing or Changed() makes every row afresh. A
    // row can therefore keep no state of its own from one change to the next; what must last
    // belongs in the Mission.
    missions.Create(
        [this] {
            std::vector<std::shared_ptr<DailyMissionItemViewable>> rows;
            for (const auto& each : dailyMissions.missions)
                rows.push_back(std::make_shared<DailyMissionItemViewable>(each));
            return rows;
        },
        dailyMissions.missions);
    rewards.Create(
        [this] {
            std::vector<std::shared_ptr<RewardItemViewable>> rows;
            for (const Reward* each : dailyMissions.rewards) {
                // No null check is needed, as DailyMissions lists only addresses of entries in its
                // configuration's pool.
                rows.push_back(std::make_shared<RewardItemViewable>(
                    std::make_shared<RewardViewable>(dailyMissions.context(), *each)));
            }
            return rows;
        },
        dailyMissions.rewards);
    // Follows the selector of DailyMissions instead of repeating its condition, so the page and
    // ClaimRewards cannot disagree.
    canClaim.SetTarget(dailyMissions.canClaim);
    claimed.SetTarget(dailyMissions.claimed);
    // SetTarget could only mirror the flag; the opposite value needs a selector of its own.
    notClaimed.Create([this] { return !dailyMissions.claimed; }, dailyMissions.claimed);
    // Sent from here and not from the list builders, so rebuilding the rows does not count as
    // opening the page.
    Analytics().NewDesignEvent("page_dailyMission:dailyMission_open");
}

void DailyMissionsPage::Claim() {
    // A call that comes when the rewards cannot be claimed has no effect, and the analytics events
    // are sent only past that check.
    dailyMissions.ClaimRewards();
}

}  // namespace VSK
