#pragma once

#include <cstdint>

#include "corvane/navigator/page_view.h"
#include "corvane/scope/thing.h"
#include "game/save/saveable.h"

namespace VSK {

struct RatingUsData {
    static void Describe(Type<RatingUsData>& type);

    bool rateShown = false;
    bool shouldRemind = false;
};

class RatingUsConfig final : public Config {
public:
    static void Describe(Type<RatingUsConfig>& type);

    float waitTime = 0;  ///< Seconds after the first fusion is claimed.

    void OnEditorValidate() override { RequireAtLeast(waitTime, 0, "waitTime"); }
};

/// Asks for a rating once, a while after the first fusion, when the player is next on the home page; and again a day
/// later if asked to.
class RatingUs final : public ThingOf<RatingUsConfig>, public ISaveable<RatingUsData> {
public:
    bool shouldRemind = false;
    std::int64_t nextTime = 0;  ///< Of the reminder, in time ticks. It is not saved.
    bool rateShown = false;
    bool shouldShow = false;
    bool willShow = false;

    /// Opens the dialog.
    void Rate();
    void Remind();

    RatingUsData SaveData() const override { return {rateShown, shouldRemind}; }
    void LoadData(const RatingUsData& data) override;
    void OnContext() override;

private:
    Task<> Arm();
    void ShowIfDue(const NavigatorViewable& navigator);
};

class RatingUsPage final : public Page {
public:
    static void Describe(Type<RatingUsPage>& type);

    explicit RatingUsPage(RatingUs& asker) : ratingUs(asker) {}

    RatingUs& ratingUs;

    /// Opens the game's page in the store.
    void Rate();
    void Back();
    void Remind();
};

class RatingUsPageView final : public PageViewOf<RatingUsPage> {};

}  // namespace VSK
