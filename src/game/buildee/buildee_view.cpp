/*
 * Draws a building's activation progress and its level-up effect. Rendering follows the countdown
 * state, while the activation event is raised from the host frame, at most once per opening.
 */
#include "game/buildee/buildee_view.h"

#include "engine/scene/scene.h"
#include "game/buildee/buildee.h"
#include "game/main/game.h"
#include "game/numbers/level.h"
#include "game/world/world.h"

namespace VSK {

namespace {
constexpr double kLevelUpEffectSeconds = 2;
}

void BuildeeView::Describe(Type<BuildeeView>& type) {
    type.Base<View>();
    type.Field("levelUpEffect", &BuildeeView::levelUpEffect);
    type.Field("activateTime", &BuildeeView::activateTime);
    type.Field("activationLeftTime", &BuildeeView::activationLeftTime);
}

void BuildeeView::OnViewOpen() {
    // Reset on every opening, so a building that is already activated raises the event again when
    // reopened.
    activationRaised_ = false;
    // Buildings without levels fail the cast and get no subscription.
    if (const auto* upgradable = dynamic_cast<IUpgradable*>(&viewable().buildee())) {
        WhileOpen(upgradable->level().onLevelUp.Subscribe([this](int) { PlayLevelUpEffect(); }));
    }
}

/// The countdown is a state, so each of its steps comes here, and a finished building costs nothing.
void BuildeeView::OnRender() {
    const Buildee& buildee = viewable().buildee();
    const int total = buildee.config().activationTime;
    const int left = buildee.activateLeftTime;
    // With 300 ticks in total and 75 left the slider stands at 0.75. A total of 0 counts as full,
    // which avoids dividing by zero.
    activateTime.SetValueWithoutNotify(total > 0 ? 1 - static_cast<float>(left) / static_cast<float>(total) : 1);
    countdown_.Show(activationLeftTime, buildee.world().game().TickToTime(left));
}

void BuildeeView::OnHostFrame() {
    if (activationRaised_ || !isOpen() || !viewable().buildee().activated()) return;
    // Set before raising, so a handler that leads back here cannot raise it twice.
    activationRaised_ = true;
    viewable().onActivated.Raise();
}

void BuildeeView::PlayLevelUpEffect() const {
    if (levelUpEffect) DestroyAfter(Instantiate(*levelUpEffect, &object()), kLevelUpEffectSeconds);
}

}  // namespace VSK
