/*
 * Plays the game by itself, one decision at a time, through the same calls and pages that a player
 * would use. Main's tick drives it: every `thinkingTicks` ticks Think tries to make progress, and
 * a long run without any makes it skip some hours and claim the comeback earnings. The attempts
 * close the dialogs they open, so that the next one starts from a clear screen.
 */
#include "overlay/agent/agent_debugger.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "game/chest/treasure_chest.h"
#include "game/cuelet/cuelet.h"
#include "game/dialogs/toaster.h"
#include "game/home/best_upgradable.h"
#include "game/home/home_page.h"
#include "game/honey/honey.h"
#include "game/lab/lab.h"
#include "game/main/main.h"
#include "game/rewards/comeback_page.h"
#include "game/rewards/reward_page.h"
#include "game/roadmap/roadmap.h"
#include "game/scenario/scenario_player.h"
#include "game/tea_book/tea_book_page.h"
#include "game/turbine/turbine.h"
#include "game/world/world.h"
#include "overlay/debuggers/page_closing.h"

namespace VSK {

using namespace DebugOverlay;

namespace {

constexpr int kMostBoredom = 600;
constexpr float kFewestSkippedHours = 1;
constexpr float kMostSkippedHours = 3;

// Kinds are compared by the address of their config, so one entity made from that very config is
// enough.
bool Grows(const World& world, const PlantConfig& kind) {
    return std::ranges::any_of(world.entities, [&](const auto& entity) { return &entity->config() == &kind; });
}

bool CanInfuse(const World& world, const LabRecipe& recipe) {
    return !recipe.unlocked && recipe.GetFusionCost() <= world.fusion &&
           std::ranges::all_of(recipe.config().mix(), [&](const PlantConfig* kind) { return Grows(world, *kind); });
}

/// Clears away whatever a purchase opened, and answers whether it gave a building.
bool FinishPurchase(World& world, Buildee* bought) {
    // Done even when nothing was bought, because a refused payment opens a dialog too.
    CloseAlertsAndShops(world.game());
    if (bought) Settle(world, *bought);
    return bought != nullptr;
}

}  // namespace

AgentDebugger::AgentDebugger() {
    // Without a main object there is no subscription, and OnTick is never called from here.
    if (main()) ticks_ = main()->onTick.Subscribe([this] { OnTick(); });
}

void AgentDebugger::OnTick() {
    if (!active) return;
    // With thinkingTicks at 60, ten fruitless thoughts bring boredom to 600, which is not yet
    // enough; the eleventh makes it 660, and the next tick skips time.
    if (boredom > kMostBoredom) {
        tickCounter = boredom = 0;
        SkipTime();
    } else if (tickCounter >= thinkingTicks) {
        tickCounter = 0;
        boredom = Think() ? 0 : boredom + thinkingTicks;
    }
    ++tickCounter;
}

void AgentDebugger::SkipTime() const {
    game().viewable->toaster->Toast("Bored...!");
    const std::chrono::duration<double, std::ratio<3600>> hours(Chance().Range(kFewestSkippedHours, kMostSkippedHours));
    game().PassedTime(std::chrono::round<TimeSpan>(hours));
    // The page may be null, and then there is nothing to claim.
    if (const auto page = ComebackPage::Do(world())) page->Claim();
}

bool AgentDebugger::Think() const {
    game().scenarioPlayer->Stop();
    game().cueletManager->RemoveAll();
    // The chain stops at the first success, so the order is the priority and at most one of these
    // succeeds per thought. Selling and collecting below happen regardless and do not count as
    // progress, so boredom still grows while they are all that happens.
    const bool achieved = PurchaseRoadmap() || InfuseLab() || PurchaseLab() || UpgradeTeaBook() ||
                          OpenTreasureChest() || ClaimHoney() || UpgradeBest();
    SellTea();
    CollectEnergy();
    return achieved;
}

bool AgentDebugger::PurchaseRoadmap() const {
    return FinishPurchase(world(), world().roadmap->PurchaseCurrent());
}

bool AgentDebugger::InfuseLab() const {
    Lab* lab = world().GetEntity<Lab>();
    if (!lab) return false;
    if (lab->state != LabState::Idle) {
        lab->Claim();
        // Claiming answers false, so the rest of the chain still gets its turn in this thought.
        return false;
    }
    const auto recipe = std::ranges::find_if(lab->recipes, [&](const auto& each) { return CanInfuse(world(), *each); });
    if (recipe == lab->recipes.end()) return false;
    // Plants left from an earlier attempt would otherwise mix with this recipe's.
    lab->ClearPlants();
    for (const PlantConfig* plant : (*recipe)->config().mix()) lab->AddPlant(*plant);
    if (lab->Infuse()) return true;
    CloseAlertsAndShops(game());
    return false;
}

bool AgentDebugger::PurchaseLab() const {
    const Lab* lab = world().GetEntity<Lab>();
    if (!lab) return false;
    const auto recipe = std::ranges::find_if(lab->recipes, [&](const auto& each) {
        return each->unlocked && !each->purchased && each->config().cost <= world().coins;
    });
    // The end test comes first, so a missing recipe is never dereferenced.
    return recipe != lab->recipes.end() && FinishPurchase(world(), (*recipe)->Purchase());
}

bool AgentDebugger::UpgradeTeaBook() const {
    const std::shared_ptr<TeaBookPage> page = game().viewable->homePage->OpenTeaBook();
    TeaBookPage::Row* row = page->recommendedItem;
    const bool upgraded = row && row->Upgrade();
    // Closed while the tea book is still open; the book itself is popped afterwards, whether the
    // upgrade worked or not.
    if (!upgraded) CloseAlertsAndShops(game());
    page->PopPage();
    return upgraded;
}

bool AgentDebugger::OpenTreasureChest() const {
    auto* chest = world().GetEntity<TreasureChest>();
    if (!chest || !chest->PurchaseCurrent()) return false;
    ClosePages<RewardPage>(game(), &RewardPage::Claim);
    return true;
}

bool AgentDebugger::ClaimHoney() const {
    auto* honey = world().GetEntity<Honey>();
    if (!honey || !honey->ready) return false;
    honey->Claim();
    ClosePages<RewardPage>(game(), &RewardPage::Claim);
    return true;
}

bool AgentDebugger::UpgradeBest() const {
    BestUpgradableViewable& best = *game().viewable->homePage->bestUpgradable;
    if (!best.canUpgrade) return false;
    // Upgrade's outcome is not looked at: canUpgrade alone decides that this counts as progress.
    best.Upgrade();
    return true;
}

void AgentDebugger::SellTea() const {
    // The front cup is the oldest, the one AddTea would sell next at half price. One goes per
    // thought, and front() needs the list not to be empty.
    if (!world().teas.empty()) world().SellTea(*world().teas.value().front());
}

void AgentDebugger::CollectEnergy() const {
    for (Turbine* turbine : world().GetEntities<Turbine>()) {
        // Returns after the first turbine that holds energy, so several full ones are emptied over
        // several thoughts.
        if (turbine->energy > 0) return turbine->CollectEnergy();
    }
}

}  // namespace VSK
