#pragma once

#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "game/save/saveable.h"
#include "utility/date_time.h"

namespace VSK {

class Game;

struct NoAdData {
    static void Describe(Type<NoAdData>& type);

    DateTime activeUntil = kZeroDateTime;
};

class NoAdConfig final : public Config {};

/// The timed benefit under which every ad button pays without an ad. It runs on while the game is closed.
class NoAd final : public ThingOf<NoAdConfig>, public ISaveable<NoAdData> {
public:
    State<DateTime> activeUntil{kZeroDateTime};

    bool isActive() const { return leftTime() >= TimeSpan::zero(); }
    /// Negative once it has run out.
    TimeSpan leftTime() const;
    /// Starts the period again from now; time that was left is not added.
    void Activate(TimeSpan span);

    NoAdData SaveData() const override { return {activeUntil}; }
    void LoadData(const NoAdData& data) override { activeUntil.SetValue(data.activeUntil); }
    void OnContext() override;

private:
    Game* game_ = nullptr;
};

}  // namespace VSK
