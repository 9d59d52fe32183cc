/*
 * Runs the hints that teach the player single actions, such as selling a cup or upgrading a
 * building. Each tutorial sets up its listeners in OnContext, puts up a hint when its condition
 * holds, and takes it down on the signal or state that shows the action was done. A hint is a
 * sequence of steps, each with a predicate that recognises the view to point at. Some tutorials
 * save a flag so as not to return, while the others go by the state of the world or by signals
 * alone.
 */
#include "game/tutorial/action_tutorials.h"

#include "game/buildee/buildee_cursor.h"
#include "game/buildee/upgradable_viewable.h"
#include "game/chest/treasure_chest.h"
#include "game/home/best_upgradable.h"
#include "game/home/tea_item.h"
#include "game/honey/honey.h"
#include "game/honey/honey_page.h"
#include "game/main/game_viewable.h"
#include "game/numbers/level.h"
#include "game/roadmap/roadmap.h"
#include "game/turbine/turbine.h"
#include "game/turbine/turbine_view.h"
#include "game/world/area.h"
#include "game/world/world.h"
#include "game/world/world_view.h"

namespace VSK {

namespace {

/// Not while it is still being built, when a tap would lead somewhere else.
CueletStep::Predicate SlotOf(const Buildee* buildee) {
    // The address is compared first, so activated() is asked only of the building that the slot
    // holds now.
    return Showing<SlotView>(
        [buildee](const auto& shown) { return shown.slot.buildee == buildee && buildee->activated(); });
}

// Face is the type of the cursor's button to find. The cursor must also have the building's slot
// selected, as the same kind of button serves other buildings, and both the cursor and its slot
// may be null.
template <class Face>
CueletStep::Predicate CursorItemOf(const Buildee* buildee) {
    return Showing<BuildeeCursorItemView>([buildee](const BuildeeCursorItemViewable& item) {
        const SlotViewable* selected = item.cursor ? item.cursor->slot.value() : nullptr;
        return dynamic_cast<Face*>(item.view.get()) && selected && selected->slot.buildee == buildee;
    });
}

}  // namespace

void CollectTeaTutorialConfig::Describe(Type<CollectTeaTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("collectTeaStep", &CollectTeaTutorialConfig::collectTeaStep, Required{});
}

void CollectTeaTutorial::Describe(Type<CollectTeaTutorial>& type) {
    type.Base<Thing>();
    type.Field("teaCollected", &CollectTeaTutorial::teaCollected, JsonDataAttribute{});
}

void CollectTeaTutorial::OnContext() {
    Listen<CreateTeaSignal>([this](const auto&) {
        KeepHint(!teaCollected && !world().teas.empty(), [this](Cuelet& hint) {
            hint.AddStep(*config().collectTeaStep, AtHome(Showing<TeaItemView>([this](const auto& cup) {
                // The predicate runs later than the check above, when the last cup may be gone, so
                // it tests for an empty list again before reading the first cup.
                return !world().teas.empty() && cup.tea == world().teas[0];
            })));
        });
    });
    Listen<SellTeaSignal>([this](const auto& signal) {
        // The hint points at the first cup, so selling another one neither finishes the tutorial
        // nor removes the hint.
        if (signal.index != 0) return;
        teaCollected = true;
        RemoveHint();
    });
}

void HoneyCraftTutorialConfig::Describe(Type<HoneyCraftTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("honeyStep", &HoneyCraftTutorialConfig::honeyStep, Required{});
}

void HoneyCraftTutorial::Describe(Type<HoneyCraftTutorial>& type) {
    type.Base<Thing>();
    type.Field("shown", &HoneyCraftTutorial::shown, JsonDataAttribute{});
}

void HoneyCraftTutorial::OnContext() {
    Listen<HoneyReadySignal>([this](const auto& signal) {
        // The flag is set in PointAt, not here, so it stays false until the deferred call runs.
        if (!shown) Defer([this, honey = &signal.honey] { PointAt(honey); });
    });
    Listen<NavigatorChangedSignal>([this](const NavigatorChangedSignal& signal) {
        if (signal.navigator.HasOpen<HoneyPage>()) RemoveHint();
    });
}

void HoneyCraftTutorial::PointAt(const Honey* honey) {
    // Set as soon as the hint is put up, so a player who ignores it is not shown it again after
    // loading.
    shown = true;
    // This holds the pot's address by value, since the step uses it after PointAt has returned.
    // The hint builder borrows local variables by reference and so must run within the call.
    const auto isThePot = [honey](const auto& pot) { return &pot.honey() == honey; };
    EnsureHint([&](Cuelet& hint) { hint.AddStep(*config().honeyStep, AtHome(Showing<HoneyView>(isThePot))); });
}

void MushroomCraftTutorialConfig::Describe(Type<MushroomCraftTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("buildee", &MushroomCraftTutorialConfig::buildee, Required{});
    type.Field("mushroomStep", &MushroomCraftTutorialConfig::mushroomStep, Required{});
}

void MushroomCraftTutorial::Describe(Type<MushroomCraftTutorial>& type) {
    type.Base<Thing>();
    type.Field("shown", &MushroomCraftTutorial::shown, JsonDataAttribute{});
}

void MushroomCraftTutorial::OnContext() {
    // Kinds are told apart by the address of their config. The listeners below copy this lambda,
    // because the local one is gone once OnContext returns.
    const auto isTheKind = [this](const Buildee& each) { return &each.config() == &config().buildee->config(); };
    AfterResourcesChange([this, isTheKind] {
        // Waits until the garden has a building of this kind, and leaves the flag alone until
        // then.
        if (shown || !FindBuildee(config().buildee->config())) return;
        shown = true;
        const auto isTheTurbine = [isTheKind](const auto& turbine) { return isTheKind(turbine.buildee()); };
        EnsureHint(
            [&](Cuelet& hint) { hint.AddStep(*config().mushroomStep, AtHome(Showing<TurbineView>(isTheTurbine))); });
    });
    Listen<CollectTurbineEnergySignal>([this, isTheKind](const auto& signal) {
        // Collecting from any turbine of the kind will do, whichever one the hint pointed at.
        if (isTheKind(signal.turbine)) RemoveHint();
    });
}

void UpgradeButtonTutorialConfig::Describe(Type<UpgradeButtonTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("step", &UpgradeButtonTutorialConfig::step, Required{});
    type.Field("roadmapIndex", &UpgradeButtonTutorialConfig::roadmapIndex);
}

void UpgradeButtonTutorial::Describe(Type<UpgradeButtonTutorial>& type) {
    type.Base<Thing>();
    type.Field("shown", &UpgradeButtonTutorial::shown, JsonDataAttribute{});
}

void UpgradeButtonTutorial::OnContext() {
    AfterResourcesChange([this] {
        // The flag is not set when the hint goes up, unlike in the honey and mushroom tutorials,
        // so the hint can return after loading until an upgrade is tried.
        if (shown || world().roadmap->progress < config().roadmapIndex) return;
        EnsureHint([this](Cuelet& hint) {
            hint.AddStep(*config().step, AtHome(Showing<BestUpgradableView>([](const auto&) { return true; })));
        });
    });
    // Any attempt to upgrade ends the tutorial for good, even one made before roadmapIndex is
    // reached.
    Listen<TryUpgradeSignal>([this](const auto&) {
        shown = true;
        RemoveHint();
    });
}

void ChestRewardTutorialConfig::Describe(Type<ChestRewardTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("buildee", &ChestRewardTutorialConfig::buildee, Required{});
    type.Field("selectBuildeeStep", &ChestRewardTutorialConfig::selectBuildeeStep, Required{});
    type.Field("openBuildeeStep", &ChestRewardTutorialConfig::openBuildeeStep, Required{});
    type.Field("selectUpgradeStep", &ChestRewardTutorialConfig::selectUpgradeStep, Required{});
}

// Nothing is saved here: each added building of the configured kind starts the hint, and opening a
// treasure chest removes it.
void ChestRewardTutorial::OnContext() {
    Listen<BuildeeAddedSignal>([this](const auto& signal) {
        if (&signal.buildee.config() == &config().buildee->config())
            Defer([this, chest = &signal.buildee] { LeadTo(chest); });
    });
    Listen<OpenTreasureChestSignal>([this](const auto&) { RemoveHint(); });
}

// The steps follow the player's path: select the building, press open on its cursor, then use the
// element keyed "chest_show".
void ChestRewardTutorial::LeadTo(const Buildee* chest) const {
    EnsureHint([&](Cuelet& hint) {
        hint.AddStep(*config().selectBuildeeStep, AtHome(SlotOf(chest)));
        hint.AddStep(*config().openBuildeeStep, AtHome(CursorItemOf<OpenCursorItemViewable>(chest)));
        hint.AddStep(*config().selectUpgradeStep, Key("chest_show"));
    });
}

void UpgradeBuildeeTutorialConfig::Describe(Type<UpgradeBuildeeTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("buildee", &UpgradeBuildeeTutorialConfig::buildee, Required{});
    type.Field("level", &UpgradeBuildeeTutorialConfig::level);
    type.Field("selectBuildeeStep", &UpgradeBuildeeTutorialConfig::selectBuildeeStep, Required{});
    type.Field("openBuildeeStep", &UpgradeBuildeeTutorialConfig::openBuildeeStep, Required{});
    type.Field("selectUpgradeStep", &UpgradeBuildeeTutorialConfig::selectUpgradeStep, Required{});
}

void UpgradeBuildeeTutorial::OnContext() {
    AfterResourcesChange([this] { Check(); });
}

// Goes by the present state alone, with no flag. With a configured level of 1 and a cost of 50,
// the condition holds at level 1 with 50 coins, and fails at 49 coins or once level 2 is reached.
void UpgradeBuildeeTutorial::Check() const {
    const Buildee* buildee = FindBuildee(config().buildee->config());
    // A missing building gives null here, as does one that cannot be upgraded. The level is then
    // null too, and the condition below stops at its first test.
    const auto* upgradable = dynamic_cast<const IUpgradable*>(buildee);
    const Level* level = upgradable ? &upgradable->level() : nullptr;
    KeepHint(level && level->level == config().level && world().coins >= level->GetCost(), [&](Cuelet& hint) {
        // Captured by value, because the step compares panels with it after Check has returned.
        const auto isItsPanel = [upgradable](const auto& panel) { return &panel.upgradable == upgradable; };
        hint.AddStep(*config().selectBuildeeStep, AtHome(SlotOf(buildee)));
        hint.AddStep(*config().openBuildeeStep, AtHome(CursorItemOf<UpgradeCursorItemViewable>(buildee)));
        hint.AddStep(*config().selectUpgradeStep, Showing<UpgradableView>(isItsPanel));
    });
}

}  // namespace VSK
