/*
 * Declares the daily missions page and its rows, which hold selectors for the views to show over
 * state that DailyMissions owns. The page keeps a plain reference to DailyMissions, which must
 * outlive it, while each row shares ownership of its mission. Claims go back through the same
 * objects to the game.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

// Declarations are enough here, since the members below hold these types only by reference or
// shared pointer.
class DailyMissions;
class FlaggerStateViewable;
class Mission;
class RewardViewable;

namespace Pages::NSDailyMissions {

/// A row, which is in just one of `waiting`, `completed` and `claimed`.
class DailyMissionItemViewable final : public Viewable {
public:
    static void Describe(Type<DailyMissionItemViewable>& type);

    explicit DailyMissionItemViewable(std::shared_ptr<Mission> shown);

    // Has to stay the first member: those below are initialised from it, in the order of
    // declaration. A row still on show keeps its mission alive after the day has dropped it.
    const std::shared_ptr<Mission> mission;
    // A text key from the configuration, not the words themselves.
    std::string title;
    StateSelector<bool> waiting;
    StateSelector<bool> completed;
    StateSelector<bool> claimed;
    StateSelector<bool> notClaimed;
    // Fixed by the constructor, since a mission does not change its kind. While it is false,
    // `progress` and `progressText` have not been created.
    bool isProgress = false;
    StateSelector<float> progress;
    StateSelector<std::string> progressText;
    std::shared_ptr<RewardViewable> reward;
    std::shared_ptr<FlaggerStateViewable> flagger;

    void Claim();
};

class RewardItemViewable final : public Viewable {
public:
    static void Describe(Type<RewardItemViewable>& type);

    explicit RewardItemViewable(std::shared_ptr<RewardViewable> shown) : reward(std::move(shown)) {}

    std::shared_ptr<RewardViewable> reward;
};

class DailyMissionItemView final : public ViewOf<DailyMissionItemViewable> {};
class RewardItemView final : public ViewOf<RewardItemViewable> {};

}  // namespace Pages::NSDailyMissions

class DailyMissionsPage final : public Page {
public:
    static void Describe(Type<DailyMissionsPage>& type);

    explicit DailyMissionsPage(DailyMissions& shown) : dailyMissions(shown) {}

    DailyMissions& dailyMissions;
    StateSelector<std::vector<std::shared_ptr<Pages::NSDailyMissions::DailyMissionItemViewable>>> missions;
    StateSelector<std::vector<std::shared_ptr<Pages::NSDailyMissions::RewardItemViewable>>> rewards;
    StateSelector<bool> canClaim;
    StateSelector<bool> claimed;
    StateSelector<bool> notClaimed;

    void Claim();
    void Back() { PopPage(); }

    void OnContext() override;
};

class DailyMissionsPageView final : public PageViewOf<DailyMissionsPage> {};

}  // namespace VSK
