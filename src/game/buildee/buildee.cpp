/*
 * Runs a building's activation countdown. It starts from the config when the building is added,
 * and ticks, time away and a gem purchase all shorten it through `ChangeActivationTime`. That one
 * path also tells the world's entity list when the building becomes activated.
 */
#include "game/buildee/buildee.h"

#include "corvane/langer/langer.h"
#include "engine/render/sprite.h"
#include "game/buildee/buildee_viewable.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/world/world.h"

namespace VSK {

void BuildeeConfig::Describe(Type<BuildeeConfig>& type) {
    type.Base<EntityConfig>();
    type.Field("activationTime", &BuildeeConfig::activationTime);
    type.Field("activationSkipCost", &BuildeeConfig::activationSkipCost);
    type.Field("buildeeIcon", &BuildeeConfig::buildeeIcon);
    type.Field("title", &BuildeeConfig::title, TextKeyAttribute{});
    type.Field("description", &BuildeeConfig::description, TextKeyAttribute{});
}

void BuildeeConfig::OnEditorValidate() {
    RequireAtLeast(activationTime, 0, "activationTime");
    // A missing cost function is valid and means that skipping is free.
    if (activationSkipCost) RequireNotNegativeAtAnyLevel(*activationSkipCost, "activationSkipCost");
}

std::shared_ptr<BuildeeViewable> BuildeeConfig::CreateViewable(Buildee& buildee, SlotViewable& slot) const {
    auto viewable = DoCreateViewable();
    viewable->_Setup(buildee, slot);
    return viewable;
}

void Buildee::Describe(Type<Buildee>& type) {
    type.Base<Entity>();
    type.Field("accelerated", &Buildee::accelerated, JsonDataStateAttribute{});
    type.Field("activateLeftTime", &Buildee::activateLeftTime, JsonDataStateAttribute{});
}

// The countdown is filled before the signal goes out, so listeners see the full waiting time.
void Buildee::OnAdded() {
    activateLeftTime.SetValue(config().activationTime);
    // It joined the list looking activated.
    world().entities.Changed();
    SignalBroker::Call(context(), BuildeeAddedSignal{.buildee = *this});
}

void Buildee::OnTick() {
    // Accelerated buildings lose 2 ticks per tick, so 300 ticks of waiting pass in 150.
    if (activateLeftTime >= 1) ChangeActivationTime(accelerated ? -2 : -1);
}

void Buildee::Load(const JsonData& /*data*/) {
    // `data` is not read here; the check applies to the value already in the state.
    activateLeftTime.SetValue(repairs().Clamp("activateLeftTime", activateLeftTime.value()));
}

// A negative `change` shortens the wait: 50 ticks away arrive as -50 and count down by 50. The old
// status is taken first, so the list is notified on the step that activates the building and not
// on later ones.
void Buildee::ChangeActivationTime(int change) {
    const bool wasActivated = activated();
    activateLeftTime.SetValue(CountDown(activateLeftTime, -change));
    if (!wasActivated && activated()) world().entities.Changed();
}

double Buildee::GetSkipActivationCost() const {
    const NumberFunction* cost = config().activationSkipCost;
    // The price is looked up by the ticks left, so it has to be asked for again as the countdown
    // moves.
    return cost ? RoundHalfEven(cost->GetAt(activateLeftTime)) : 0;
}

void Buildee::SkipActivation() {
    // The activated test stands before the purchase, so a finished building is never charged. A
    // failed purchase leaves the countdown as it was.
    if (activated() || !world().TryPurchaseGem(GetSkipActivationCost(), "skipActivation")) return;
    ChangeActivationTime(-activateLeftTime);
}

void Buildee::OpenPage() {
    if (const auto page = GetPage()) world().game().viewable->navigatorContext().PushDialog(page);
}

Slot* Buildee::GetMySlot() const {
    return world().GetSlot(*this);
}

}  // namespace VSK
