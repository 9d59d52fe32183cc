/*
 * Runs the day of missions: a tick draws a new set once the countdown is spent, and the day's
 * rewards can be claimed after each mission has been. Missions live in a child context of their
 * own, which EndDay disposes of before a draw or a load fills the lists again. Saving writes the
 * mission records and the rewards' places in the pool; loading rebuilds both lists and notes what
 * it leaves out. OnContext has to run first, since it finds the world that ticks, draws and claims
 * use.
 */
#include "game/missions/daily_missions.h"

#include "engine/core/format.h"
#include "game/main/game.h"
#include "game/numbers/number.h"
#include "game/roadmap/roadmap.h"
#include "game/save/keyed_records.h"
#include "game/world/world.h"
#include "services/analytics_service.h"
#include "utility/extensions.h"

namespace VSK {

void DailyMissionsData::Describe(Type<DailyMissionsData>& type) {
    type.Field("leftTime", &DailyMissionsData::leftTime, JsonDataAttribute{});
    type.Field("missions", &DailyMissionsData::missions, JsonDataAttribute{});
    type.Field("rewards", &DailyMissionsData::rewards, JsonDataAttribute{});
    type.Field("claimed", &DailyMissionsData::claimed, JsonDataAttribute{});
}

void DailyMissionsConfig::Describe(Type<DailyMissionsConfig>& type) {
    type.Base<Config>();
    type.Field("unlockAt", &DailyMissionsConfig::unlockAt);
    type.Field("pick", &DailyMissionsConfig::pick);
    type.Field("missions", &DailyMissionsConfig::missions);
    type.Field("rewards", &DailyMissionsConfig::rewards);
    type.Field("rewardsCount", &DailyMissionsConfig::rewardsCount);
}

void DailyMissionsConfig::OnEditorValidate() {
    // LoadData finds a kind by its key, so two kinds with one key could not be told apart in a
    // save.
    RefuseRepeatedKeys(missions);
    RequireAtLeast(unlockAt, 0, "unlockAt");
    // With a pick of 0 the list would stay empty, and Tick would draw again each time.
    RequireAtLeast(pick, 1, "pick");
    RequireAtLeast(rewardsCount, 0, "rewardsCount");
    for (const Reward& reward : rewards) RequireNotNegative(reward, "rewards");
    // The first day would be empty, and drawn again at every tick until the roadmap reached a mission.
    if (std::ranges::none_of(missions, [this](const MissionConfig* kind) { return kind->unlockAt <= unlockAt; })) {
        throw std::invalid_argument(fmt::format("no mission can be drawn at unlockAt {}", unlockAt));
    }
}

void DailyMissions::OnContext() {
    world_ = &World::Of(context());
    const auto isClaimed = [](const auto& mission) { return mission->claimed.value(); };
    // A day without missions has nothing to earn its rewards with.
    canClaim.Create([=, this] { return !claimed && !missions.empty() && std::ranges::all_of(missions, isClaimed); },
                    missions, claimed);
}

void DailyMissions::Tick() {
    // An empty list is drawn at once even with time left, as after a load that recognised none of
    // its missions.
    if (world_->roadmap->progress >= config().unlockAt && (leftTime <= 0 || missions.empty())) {
        leftTime = world_->game().TimeToTick(std::chrono::days(1));
        Generate();
    }
    for (const auto& mission : missions) mission->OnTick();
    // Below `unlockAt` nothing resets the countdown, so it runs on under zero; subtracting 1.0
    // works in double, where the lowest int cannot overflow.
    leftTime = SaturatingCast<int>(leftTime - 1.0);
}

void DailyMissions::PassedTicks(int ticks) {
    // Draws nothing itself. A day that ran out meanwhile is replaced at the next Tick, which sets
    // a full day afresh, so several missed days still give one draw.
    leftTime = CountDown(leftTime, ticks);
}

void DailyMissions::EndDay() {
    // The old missions go first because a new one of the same kind uses the same flag path:
    // disposed of later, the old one would switch off a badge that the new one had set.
    if (missionsContext_) missionsContext_->Dispose();
    missionsContext_ = context().AppendToContext();
    missions.Clear();
    rewards.Clear();
}

Mission& DailyMissions::AddMission(const MissionConfig& kind) {
    const auto mission = CreateThing<Mission>(kind, missionsContext_.get());
    // Complete and Claim go through this pointer, so it is set before the mission is listed or
    // loaded.
    mission->dailyMissions = this;
    missions.Add(mission);
    return *mission;
}

void DailyMissions::Generate() {
    EndDay();
    // A copy, so that filtering and shuffling leave the configuration's order alone.
    std::vector<const MissionConfig*> pool = config().missions;
    std::erase_if(pool, [this](const MissionConfig* kind) { return kind->unlockAt > world_->roadmap->progress; });
    for (const MissionConfig* kind : Extensions::ShuffleInPlace(pool)) {
        // With a pick of 5 and 7 kinds unlocked, the first 5 of the shuffled pool are taken; with
        // 3 unlocked, the day has just 3.
        if (missions.Count() < config().pick) AddMission(*kind);
    }

    std::vector<const Reward*> prizes;
    for (const Reward& reward : config().rewards) prizes.push_back(&reward);
    for (const Reward* prize : Extensions::ShuffleInPlace(prizes)) {
        // A pool of two Reward entries of one type and one of another, with a `rewardsCount` of 2,
        // gives one of each type in whatever order they come.
        const bool typeIsNew = std::ranges::find(rewards, prize->type, &Reward::type) == rewards.end();
        if (typeIsNew && rewards.Count() < config().rewardsCount) rewards.Add(prize);
    }
    // Cleared only after EndDay: before it, the old list of claimed missions would make `canClaim`
    // true again.
    claimed.SetValue(false);
}

void DailyMissions::ClaimRewards() {
    if (!canClaim) return;
    // Set before paying, so that a second call made during the payment stops at `canClaim`.
    claimed.SetValue(true);
    std::vector<Reward> given;
    for (const Reward* reward : rewards) given.push_back(*reward);
    world_->GiveRewards(given, "mission_final", true);

    Analytics().NewDesignEvent("page_dailyMission:dailyMission_collect_all");
    for (const Reward& reward : given) {
        Analytics().NewDesignEvent(Format("page_dailyMission:dailyMission_collect_all:{0}", EnumName(reward.type)),
                                   reward.Bake(*world_).GetNormalizedAmount());
    }
}

DailyMissionsData DailyMissions::SaveData() const {
    DailyMissionsData data{.leftTime = leftTime, .claimed = claimed};
    for (const auto& mission : missions) data.missions.push_back(mission->SaveData());
    // The pointer lies within the configuration's vector, so the difference is its index: the
    // third entry is saved as 2. Reordering the pool changes what existing saves mean.
    for (const Reward* reward : rewards) data.rewards.push_back(static_cast<int>(reward - config().rewards.data()));
    return data;
}

void DailyMissions::LoadData(const DailyMissionsData& data) {
    SaveRepairs& repairs = SaveRepairs::Of(context());
    leftTime = data.leftTime;
    EndDay();
    // A day draws no more than `pick` missions and `rewardsCount` rewards; a save cannot give it more.
    const auto beyond = [&](std::string_view what, std::size_t stored, std::size_t read, int most) {
        repairs.Note(fmt::format("{} {} beyond the {} of a day are left out", stored - read, what, most));
    };
    for (std::size_t i = 0; i < data.missions.size(); ++i) {
        // Counts what was added, not what was read, so an unknown record takes no place. With a
        // pick of 5 and 7 records of which the second is unknown, the loop stops at i = 6 and
        // notes 1 left out.
        if (missions.Count() == config().pick) {
            beyond("missions", data.missions.size(), i, config().pick);
            break;
        }
        const MissionData& record = data.missions[i];
        const auto kind = std::ranges::find(config().missions, record.name, &Config::key);
        kind != config().missions.end()
            ? AddMission(**kind).LoadData(record)
            : repairs.NoteOfKind("mission " + record.name, "there is no mission '" + record.name + "'");
    }
    for (std::size_t i = 0; i < data.rewards.size(); ++i) {
        if (rewards.Count() == config().rewardsCount) {
            beyond("rewards", data.rewards.size(), i, config().rewardsCount);
            break;
        }
        const int index = data.rewards[i];
        // The index comes from the save, so both ends are checked before it reaches into the pool.
        index >= 0 && index < std::ssize(config().rewards)
            ? rewards.Add(&config().rewards[index])
            : repairs.NoteOfKind(fmt::format("reward {}", index), fmt::format("there is no day reward {}", index));
    }
    claimed.SetValue(data.claimed);
}

}  // namespace VSK
