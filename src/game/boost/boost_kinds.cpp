/*
 * Gives the boost kinds their effects by different routes. The bless kind raises a tea's price as
 * its signal arrives, the faster kind sets the tea machine's step on each tick, and the mushroom
 * kind only holds a multiplier for Boost to read.
 */
#include "game/boost/boost_kinds.h"

#include "engine/scene/stage.h"
#include "game/numbers/number.h"
#include "game/tea/tea_machine.h"
#include "game/world/world.h"

namespace VSK {

void BlessBoostItemConfig::Describe(Type<BlessBoostItemConfig>& type) {
    type.Base<BoostItemConfig>();
    type.Field("chance", &BlessBoostItemConfig::chance);
    type.Field("multiplier", &BlessBoostItemConfig::multiplier);
}

void BlessBoostItemConfig::OnEditorValidate() {
    BoostItemConfig::OnEditorValidate();
    RequireAtLeast(chance, 0, "chance");
    RequireAtMost(chance, 1, "chance");
    RequireAtLeast(multiplier, 1, "multiplier");
}

void BlessBoostItem::OnContext() {
    // The base makes the ad button, without which the boost could not be started.
    BoostItem::OnContext();
    SignalBroker::WithContext(context()).Listen<CreateTeaSignal>([this](const CreateTeaSignal& signal) {
        // The roll must fall below the chance: at 0.1, a roll of 0.05 passes and one of 0.1 does
        // not.
        if (!isActive || Chance().Value() >= config().chance) return;
        signal.tea.price.SetValue(SaneAmount(signal.tea.price * config().multiplier));
    });
}

void FasterBoostItemConfig::Describe(Type<FasterBoostItemConfig>& type) {
    type.Base<BoostItemConfig>();
    type.Field("timerStep", &FasterBoostItemConfig::timerStep);
}

void FasterBoostItem::OnTick() {
    // Looked up at each tick, so a machine that appears later gets its step too. While inactive
    // this writes 1 each time, so a step set elsewhere lasts only until the next tick.
    if (auto* machine = World::Of(context()).GetEntity<TeaMachine>()) {
        machine->timerStep = isActive ? config().timerStep : 1;
    }
}

void MushroomBoostItemConfig::Describe(Type<MushroomBoostItemConfig>& type) {
    type.Base<BoostItemConfig>();
    type.Field("multiplier", &MushroomBoostItemConfig::multiplier);
}

void MushroomBoostItemConfig::OnEditorValidate() {
    BoostItemConfig::OnEditorValidate();
    RequireAtLeast(multiplier, 1, "multiplier");
}

}  // namespace VSK
