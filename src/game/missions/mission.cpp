/*
 * Holds what missions share: the two flags, the badge that follows them, a payment made once, and
 * the counting of steps up to a target. Progress leads to Complete, and both Complete and Claim
 * report a change of the owner's list, on which the day's claim condition and the page depend. The
 * owner must therefore have set `dailyMissions` before either runs.
 */
#include "game/missions/mission.h"

#include "corvane/langer/langer.h"
#include "game/audio/audio_manager.h"
#include "game/flagger/flagger.h"
#include "game/missions/daily_missions.h"
#include "game/world/world.h"

namespace VSK {

void MissionData::Describe(Type<MissionData>& type) {
    type.Field("name", &MissionData::name, JsonDataAttribute{});
    type.Field("data", &MissionData::data, JsonDataAttribute{});
}

void MissionConfig::Describe(Type<MissionConfig>& type) {
    type.Base<Config>();
    type.Field("title", &MissionConfig::title, TextKeyAttribute{});
    type.Field("unlockAt", &MissionConfig::unlockAt);
    type.Field("reward", &MissionConfig::reward);
    type.Field("audioClaim", &MissionConfig::audioClaim);
}

void MissionConfig::OnEditorValidate() {
    RequireAtLeast(unlockAt, 0, "unlockAt");
    RequireNotNegative(reward, "reward");
}

void Mission::Describe(Type<Mission>& type) {
    type.Base<Thing>();
    type.Field("completed", &Mission::completed, JsonDataStateAttribute{});
    type.Field("claimed", &Mission::claimed, JsonDataStateAttribute{});
}

void Mission::OnContext() {
    flagger = &World::Of(context()).GetFlaggerSource("daily_missions/mission_" + config().key());
    const auto refresh = [this] { flagger->Set(completed && !claimed); };
    context().Keep(completed.onChanged.Subscribe(refresh));
    context().Keep(claimed.onChanged.Subscribe(refresh));
    // Sets the badge for the present state, without waiting for a flag to change.
    refresh();
}

void Mission::OnContextDispose() {
    // The flag source comes from the world and not from the mission, so the badge has to be put
    // out when the mission goes.
    flagger->Set(false);
}

void Mission::Complete() {
    if (completed) return;
    completed.SetValue(true);
    dailyMissions->missions.Changed();
}

void Mission::Claim() {
    if (claimed) return;
    // Set before the payment, so that a call made while paying returns at the check above.
    claimed.SetValue(true);
    AudioManager::PlayUI(config().audioClaim);
    World::Of(context()).GiveReward(config().reward, "mission_single", true);
    dailyMissions->missions.Changed();
}

void ProgressMissionConfig::Describe(Type<ProgressMissionConfig>& type) {
    type.Base<MissionConfig>();
    type.Field("target", &ProgressMissionConfig::target);
}

void ProgressMission::Describe(Type<ProgressMission>& type) {
    type.Base<Mission>();
    type.Field("progress", &ProgressMission::progress, JsonDataStateAttribute{});
}

void ProgressMission::Progress() {
    if (completed) return;
    if (progress < config().target) progress += 1;
    // With a target of 3, the step from 2 to 3 completes the mission. One that was loaded at its
    // target but not completed is completed by the next step, without counting further.
    if (progress >= config().target) Complete();
}

void ProgressMission::Load(const JsonData& /*data*/) {
    // The target may have been lowered since the save: a progress of 12 against a target of 10
    // becomes 10.
    progress.SetValue(SaveRepairs::Of(context()).Clamp("a mission's progress", progress.value(), 0, config().target));
}

}  // namespace VSK
