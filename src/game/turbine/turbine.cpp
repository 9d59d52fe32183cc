/*
 * Produces energy into a limited store and pays it out to the world. Each step in OnTick either
 * adds to the store or, if it is already full, first cashes it in at a reduced share. The player's
 * tap or the view's button empties it at full value through CollectEnergy, which also signals
 * listeners such as the tutorials. The viewable derives its text and button state from the same
 * store.
 */
#include "game/turbine/turbine.h"

#include "corvane/members/scene_members.h"
#include "corvane/ui/ui_member.h"
#include "game/audio/audio_manager.h"
#include "game/boost/boost.h"
#include "game/main/game_viewable.h"
#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/turbine/turbine_page.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {
constexpr double kOverflowShare = 0.5;
}

void TurbineConfig::Describe(Type<TurbineConfig>& type) {
    type.Base<UpgradableBuildeeConfig>();
    type.Field("energy", &TurbineConfig::energy, Required{});
    type.Field("time", &TurbineConfig::time);
    type.Field("maxTime", &TurbineConfig::maxTime);
    type.Field("audioMushroomCollect", &TurbineConfig::audioMushroomCollect);
}

void TurbineConfig::OnEditorValidate() {
    UpgradableBuildeeConfig::OnEditorValidate();
    RequireAtLeast(time, 1, "time");
    RequireAtLeast(maxTime, 0, "maxTime");
    RequireNotNegativeAtAnyLevel(*energy, "energy", "an amount");
}

void Turbine::Describe(Type<Turbine>& type) {
    type.Base<UpgradableBuildee>();
    type.Field("energy", &Turbine::energy, JsonDataStateAttribute{});
    type.Field("timer", &Turbine::timer, JsonDataAttribute{});
}

// Also sets the size of the store, through GetMaxEnergy. A yield of 6 every 3 ticks gives 6 / 3 *
// 10 = 20 over 10 ticks. The time must be at least 1, which OnEditorValidate demands, or this
// would divide by zero.
double Turbine::GetComebackEnergy(int ticks) const {
    return SaneAmount(Yield() / config().time * ticks);
}

void Turbine::OnTick() {
    Buildee::OnTick();
    if (++timer < config().time) return;
    timer = 0;

    const double capacity = GetMaxEnergy();
    // Fullness is tested before the new yield is added, so a store that has just filled waits one
    // whole step for the player. With room for 100 and a yield of 30, 90 rises to 100, and the
    // next step pays out 50 and leaves 30.
    if (energy >= capacity) {
        World::Earn(world().energy, energy * kOverflowShare);
        energy.SetValue(0);
    }
    // The boost speeds up filling but does not enlarge the store, as the capacity is worked out
    // without it.
    energy.SetValue(std::min(energy + Yield() * world().boost->EnergyMultiplier(), capacity));
}

void Turbine::Load(const JsonData& data) {
    UpgradableBuildee::Load(data);
    energy.SetValue(repairs().Clamp("stored energy", energy.value()));
    // A saved timer can exceed the time if the content has since shortened it. With a time of 10,
    // a saved 500 becomes 10 and the next tick completes the step.
    timer = repairs().Clamp("a turbine's timer", timer, 0, config().time);
}

void Turbine::CollectEnergy() {
    // Copied first, because the store is emptied before the signal goes out with the amount.
    const double amount = energy;
    Analytics().NewDesignEvent("collect:collect_mushroom", LogAmount(amount));
    World::Earn(world().energy, amount);
    energy.SetValue(0);
    SignalBroker::Call(context(), CollectTurbineEnergySignal{.turbine = *this, .energy = amount});
    AudioManager::PlayUI(config().audioMushroomCollect);
}

void Turbine::OnTap() {
    if (energy > 0) CollectEnergy();
}

void TurbineViewable::Describe(Type<TurbineViewable>& type) {
    type.Base<BuildeeViewable>();
    type.Field("energy", &TurbineViewable::energy, TextCrewAttribute{});
    type.Field("canCollect", &TurbineViewable::canCollect, SceneObjectCrewAttribute{});
    type.Method("CollectEnergy", &TurbineViewable::CollectEnergy, CrewMethodAttribute{});
}

void TurbineViewable::Setup() {
    const GameViewable& screen = GameViewable::Of(turbine().context());
    energy.Create([this] { return FormatNumber(turbine().energy); }, turbine().energy);
    // The navigator's stack is a dependency too, since opening or closing a page changes the
    // answer while the energy stays the same.
    canCollect.Create([this, &screen] { return screen.IsHomeOnTop() && turbine().energy > 0; }, turbine().energy,
                      screen.navigator->stack);
}

void TurbineViewable::CollectEnergy() {
    OnCollected.Raise();
    turbine().CollectEnergy();
}

std::shared_ptr<Page> Turbine::GetPage() {
    return std::make_shared<TurbinePage>(*this);
}

}  // namespace VSK
