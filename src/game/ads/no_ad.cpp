/*
 * Keeps the benefit as an end time, so nothing counts down: the time left is worked out from the
 * game's clock on each call.
 */
#include "game/ads/no_ad.h"

#include "game/main/game.h"

namespace VSK {

void NoAdData::Describe(Type<NoAdData>& type) {
    type.Field("activeUntil", &NoAdData::activeUntil, JsonDataAttribute{});
}

void NoAd::OnContext() {
    // leftTime and Activate go through this pointer, so neither may run before OnContext.
    game_ = &Game::Of(context());
}

TimeSpan NoAd::leftTime() const {
    return activeUntil.value() - game_->GetNow();
}

void NoAd::Activate(TimeSpan span) {
    activeUntil.SetValue(game_->GetNow() + span);
    game_->Save();
}

}  // namespace VSK
