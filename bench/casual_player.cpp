/*
 * Plays one simulated game and records what was bought and when. Play alternates visits and
 * breaks; within a visit each garden frame can raise ticks, and OnTick counts them, watches the
 * early game, lets the agent take its step and compares the world before and after to find a
 * purchase. The time of the playthrough is the ticks counted plus the breaks added up, not the
 * machine's clock. The results gather in one Playthrough, which also serves as the state that
 * decides when the game is over.
 */
#include "bench/casual_player.h"

#include <algorithm>
#include <array>

#include "bench/garden.h"
#include "game/gnome/gnome_manager.h"
#include "game/home/best_upgradable.h"
#include "game/home/home_page.h"
#include "game/lab/lab.h"
#include "game/main/main.h"
#include "game/missions/daily_missions.h"
#include "game/rewards/comeback_page.h"
#include "game/rewards/reward_page.h"
#include "game/roadmap/roadmap.h"
#include "game/shop/shop.h"
#include "game/shop/shop_cost.h"
#include "game/tea/tea_machine.h"
#include "game/tea_book/tea_book.h"
#include "overlay/agent/agent_debugger.h"
#include "overlay/debuggers/page_closing.h"
#include "utility/extensions.h"

namespace Bench {

using namespace VSK;

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kLongestGame = 30 * 24 * kHour;
constexpr double kEarlyGame = 10 * kMinute;

constexpr double kFirstVisit = 30 * kMinute;
constexpr double kVisit = 10 * kMinute;
constexpr std::array kFirstBreaks = {20 * kMinute, kHour, 3 * kHour};
/// With the visits between them, these make a day.
constexpr std::array kDailyBreaks = {10 * kHour, 4 * kHour, 4 * kHour + 20 * kMinute, 5 * kHour};

constexpr double kFrameTime = 1;
/// Seconds between two rounds of what the agent leaves undone.
constexpr int kChoresInterval = 5 * 60;
constexpr std::string_view kFusionOffer = "fusion_medium";
/// With fewer fusion points than this, some pairs cannot be tried.
constexpr double kFewFusionPoints = 60;

// Visits 0 to 2 are followed by the first breaks. Visit 3 then takes index 0 of the daily ones,
// the ten hours of the night, and visit 7 comes round to it again.
double BreakAfter(std::size_t visit) {
    if (visit < kFirstBreaks.size()) return kFirstBreaks[visit];
    return kDailyBreaks[(visit - kFirstBreaks.size()) % kDailyBreaks.size()];
}

// Averages the price of one cup from each creator and multiplies it by the cups made in a second.
// With cups at 10 and 20 coins, 10 ticks a second and a createTime of 50 ticks, that is 15 * 0.2 =
// 3 coins a second. An empty span gives 0 / 0, which is NaN and not zero.
double IncomeFrom(const World& world, std::span<ITeaCreator* const> creators) {
    double round = 0;
    for (ITeaCreator* creator : creators) {
        const std::shared_ptr<Tea> cup = creator->CreateTea();
        round += world.teaBook->GetPriceWithBonus(*cup);
        // The cup was made just to learn its price, so its context is disposed of at once.
        cup->context().Dispose();
    }
    const double cupsPerSecond = 1.0 * world.game().config().tps / world.GetEntity<TeaMachine>()->config().createTime;
    return round / static_cast<double>(creators.size()) * cupsPerSecond;
}

class CasualPlayer {
public:
    CasualPlayer(std::uint64_t seed, Recipes recipes) : garden_({}, seed, Garden::Views::None), recipes_(recipes) {}

    Playthrough Play() {
        // Subscribed before the first visit, since a tick that OnTick does not see would be
        // missing from played().
        const Subscription ticks = agent_.main()->onTick.Subscribe([this] { OnTick(); });
        // The end is tested between visits only, so a visit that buys the last thing, or that
        // begins just before day 30 is over, is still played out.
        for (std::size_t visit = 0; now() < kLongestGame && !isDone(); ++visit) {
            Visit(visit == 0 ? kFirstVisit : kVisit);
            garden_.Leave(BreakAfter(visit));
            away_ += BreakAfter(visit);
            DebugOverlay::ClosePages<ComebackPage>(garden_.game(), [](ComebackPage& page) { page.Claim(); });
        }
        result_.recipesLeft = RecipesLeft();
        result_.buildingsWithoutSlot = static_cast<int>(world_.GetStoredBuildees().size());
        return result_;
    }

private:
    // Ticks over ticks per second: 600 ticks at 10 a second are 60 seconds. The 1.0 makes it a
    // division of doubles.
    double played() const { return 1.0 * ticks_ / garden_.game().config().tps; }
    double now() const { return played() + away_; }
    // Both ends start out infinite, so the larger of them is finite only once both have been
    // reached.
    bool isDone() const { return std::max(result_.roadmapEnd, result_.recipesEnd) < Playthrough::kNever; }

    int RecipesLeft() const {
        // The list of recipes comes from the game's config and not from a lab in the world, so the
        // count also holds before a lab is built.
        const auto& config = static_cast<const LabConfig&>(garden_.game().config().GetEntity<LabConfig>()->config());
        const auto bought = std::ranges::count_if(result_.purchases, &Playthrough::Purchase::isRecipe);
        return static_cast<int>(std::ssize(config.recipes) - bought);
    }

    void Visit(double seconds) {
        // Counting from 1 keeps the chores off the very first frame. At one second a frame, a
        // visit of 600 seconds has them after frames 300 and 600, and the first visit of 1,800
        // seconds has six rounds.
        for (int frame = 1; frame * kFrameTime <= seconds; ++frame) {
            garden_.Frame(kFrameTime);
            if (frame % kChoresInterval == 0) DoChores();
        }
    }

    void OnTick() {
        ++ticks_;
        if (now() <= kEarlyGame) WatchEarlyGame();
        if (recipes_ == Recipes::Guessed && agent_.tickCounter >= agent_.thinkingTicks) Guess();

        // Taken before the agent's step, for comparison after it. The old count is the index of
        // the first entity that the step adds, and an entity that came without progress on the
        // roadmap must be a recipe's. Guess runs before this point, so nothing it does enters the
        // comparison.
        const int entities = world_.entities.Count();
        const int progress = world_.roadmap->progress;
        // The schedule says when the player leaves, not the agent's boredom.
        agent_.boredom = 0;
        agent_.active = true;
        agent_.OnTick();
        agent_.active = false;
        if (world_.entities.Count() > entities)
            Record(*world_.entities[entities], world_.roadmap->progress == progress);
    }

    void WatchEarlyGame() {
        if (!world_.teas.empty()) result_.firstCup = std::min(result_.firstCup, now());
        const RoadmapItem* next = world_.roadmap->GetCurrentItem();
        const bool canUpgrade = garden_.game().viewable->homePage->bestUpgradable->canUpgrade;
        // Moves along with the clock while anything can be afforded, then stands still, so the
        // difference below is the current wait. If the last affordable moment was at 100 seconds,
        // the wait is 30 at 130. It starts at 0, so the wait for the first affordable thing counts
        // too.
        if (canUpgrade || (next && next->config().cost <= world_.coins)) lastAffordable_ = now();
        result_.longestEarlyWait = std::max(result_.longestEarlyWait, now() - lastAffordable_);
    }

    // Works out the income with and without the new plant by leaving out the last creator: isPlant
    // counts as 1 or 0, so of four creators the first three give the income before a plant and all
    // four the income after. This relies on GetTeaCreators listing the newest plant last. For
    // anything but a plant both figures cover the same creators.
    void Record(const Entity& bought, bool isRecipe) {
        const bool isPlant = dynamic_cast<const Plant*>(&bought) != nullptr;
        const std::vector<ITeaCreator*> creators = world_.GetTeaCreators();
        result_.purchases.push_back({bought.config().object().name, isRecipe, isPlant, now(), played(),
                                     IncomeFrom(world_, std::span(creators).first(creators.size() - isPlant)),
                                     IncomeFrom(world_, creators)});
        if (isPlant) result_.firstPlant = std::min(result_.firstPlant, now());
        if (dynamic_cast<const Lab*>(&bought)) result_.lab = now();
        if (!isRecipe && !world_.roadmap->GetCurrentItem()) result_.roadmapEnd = now();
        // RecipesLeft counts the recorded purchases, so this has to come after the push_back
        // above.
        if (isRecipe && RecipesLeft() == 0) result_.recipesEnd = now();
    }

    void DoChores() {
        // A copy, so that a tap that changes visibleGnomes cannot upset the loop over it. The
        // missions are copied for the same reason.
        const std::vector gnomes = world_.GetEntity<GnomeManager>()->visibleGnomes.value();
        for (const auto& gnome : gnomes) gnome->Tap();
        const std::vector missions = world_.dailyMissions->missions.value();
        for (const auto& mission : missions) {
            if (mission->completed) mission->Claim();
        }
        if (!missions.empty()) world_.dailyMissions->ClaimRewards();
        const ShopCost& offer = *world_.shop->GetItem(kFusionOffer)->cost;
        // The offer is bought at most once a round, so a large shortage is made up over several
        // rounds.
        if (world_.GetEntity<Lab>() && world_.fusion < kFewFusionPoints && offer.amount <= garden_.game().gems) {
            offer.Purchase();
        }
        DebugOverlay::ClosePages<RewardPage>(garden_.game(), &RewardPage::Claim);
    }

    /// Comes just before the agent's step, and leaves it no pair that it could afford to try.
    void Guess() {
        Lab* lab = world_.GetEntity<Lab>();
        if (!lab || lab->state != LabState::Idle) return;
        std::vector<const PlantConfig*> grown;
        for (const LabRecipeIngredient& ingredient : lab->config().ingredients) {
            // Compares addresses, not contents: a plant counts as grown when an entity in the
            // world shares the very config object of the ingredient.
            const auto isOfKind = [&](const auto& entity) { return &entity->config() == &ingredient.plant->config(); };
            if (std::ranges::any_of(world_.entities, isOfKind)) grown.push_back(&ingredient.plant->config());
        }
        std::vector<std::array<const PlantConfig*, 2>> untried;
        for (std::size_t second = 1; second < grown.size(); ++second) {
            // Keeping first below second lists each pair once and never pairs a plant with itself:
            // three grown plants give (0,1), (0,2) and (1,2).
            for (std::size_t first = 0; first < second; ++first) {
                const std::array pair{grown[first], grown[second]};
                const bool tried = std::ranges::any_of(lab->customRecipes, [&](auto& mix) { return mix.Check(pair); });
                if (!tried && lab->config().GetCost(pair) <= world_.fusion) untried.push_back(pair);
            }
        }
        if (untried.empty()) return;
        const auto pair = Extensions::Random(untried);
        for (const PlantConfig* plant : pair) lab->AddPlant(*plant);
        lab->Infuse();
    }

    Garden garden_;
    // Bound to the world inside garden_, so garden_ has to be declared, and thereby built, before
    // it.
    World& world_ = garden_.world();
    Recipes recipes_;
    AgentDebugger agent_;
    Playthrough result_;
    int ticks_ = 0;
    double away_ = 0;
    double lastAffordable_ = 0;
};

}  // namespace

Playthrough PlayCasually(std::uint64_t seed, Recipes recipes) {
    return CasualPlayer(seed, recipes).Play();
}

}  // namespace Bench
