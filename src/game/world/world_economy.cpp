/*
 * Spends and grants the garden's coins, energy, fusion and gems, and turns cups and time away into
 * income. The named payment methods all end in the first TryPurchase, which takes the amount or
 * shows the shortage dialog. Income goes through Earn, which keeps a balance finite. AddTea and
 * SellTea take a cup out of the list first, then pay, signal and dispose its scope, in that order,
 * so a listener finds the cup gone and its price paid.
 */
#include "game/audio/audio_manager.h"
#include "game/buildee/buildee.h"
#include "game/dialogs/not_enough_resources_page.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/rewards/reward_page.h"
#include "game/tea/tea.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

constexpr double kAutoSaleShare = 0.5;

// GiveRewards passes the type from before Bake, so the comeback types need a name here, while
// BalanceOf gets the baked type and has no case for them.
std::string_view CurrencyOf(RewardType type) {
    switch (type) {
        case RewardType::Coin:
        case RewardType::ComebackCoin:
            return "coin";
        case RewardType::Energy:
        case RewardType::ComebackEnergy:
            return "energy";
        case RewardType::Fusion:
            return "fusion";
        case RewardType::Gem:
            return "gem";
        default:
            return "unknown";
    }
}

// Null means that the type has no balance of its own; GiveRewards then skips Earn but still
// reports the reward. Gems belong to Game, not to this world.
State<double>* BalanceOf(World& world, RewardType type) {
    switch (type) {
        case RewardType::Coin:
            return &world.coins;
        case RewardType::Energy:
            return &world.energy;
        case RewardType::Fusion:
            return &world.fusion;
        case RewardType::Gem:
            return &world.game().gems;
        default:
            return nullptr;
    }
}

}  // namespace

bool World::TryPurchase(std::string_view type, State<double>& state, double amount, std::string_view error,
                        std::string_view sink) {
    // An exact match is enough and leaves 0: with 50 held, 50 passes and 50.5 is refused. A NaN
    // amount fails the comparison too, so it is refused and never reaches the balance.
    const bool affordable = amount <= state;
    if (!affordable) {
        game_->viewable->navigatorContext().PushDialog(std::make_shared<NotEnoughResourcesPage>(std::string(error)));
        return false;
    }
    state -= amount;
    game_->Save();
    // Built just to normalise the amount for analytics: fusion and gem amounts are treated as
    // gems, coin and energy amounts as coins.
    const Reward spent{type == "fusion" || type == "gem" ? RewardType::Gem : RewardType::Coin, amount};
    Analytics().NewResourceEvent(ResourceFlowType::Sink, type, spent.GetNormalizedAmount(), "purchase", sink);
    return true;
}

bool World::TryPurchase(std::string_view type, State<double>& state, Level& bought, std::string_view error,
                        std::string_view sink) {
    // The cost is read before LevelUp moves the level on, and a refused payment leaves the level
    // as it was.
    if (!TryPurchase(type, state, bought.GetCost(), error, sink)) return false;
    bought.LevelUp();
    return true;
}

bool World::TryPurchaseGem(double amount, std::string_view sink) {
    return TryPurchase("gem", game_->gems, amount, "alert_not_enough_gem", sink);
}

bool World::TryPurchaseCoin(double amount, std::string_view sink) {
    return TryPurchase("coin", coins, amount, "alert_not_enough_coin", sink);
}

bool World::TryPurchaseCoin(Level& bought, std::string_view sink) {
    return TryPurchase("coin", coins, bought, "alert_not_enough_coin", sink);
}

bool World::TryPurchaseEnergy(double amount, std::string_view sink) {
    return TryPurchase("energy", energy, amount, "alert_not_enough_energy", sink);
}

bool World::TryPurchaseEnergy(Level& bought, std::string_view sink) {
    return TryPurchase("energy", energy, bought, "alert_not_enough_energy", sink);
}

bool World::TryPurchaseInfuse(double amount, std::string_view sink) {
    return TryPurchase("fusion", fusion, amount, "alert_not_enough_fusion", sink);
}

void World::Earn(State<double>& balance, double amount) {
    // The sum is checked as well as the amount, because two finite doubles can still add up to
    // infinity.
    balance.SetValue(SaneAmount(balance + SaneAmount(amount)));
}

void World::GiveRewards(std::span<const Reward> rewards, std::string_view source, bool showPage) {
    for (const Reward& reward : rewards) {
        // Baked one at a time, after the rewards before it were paid, so it sees the world with
        // those already in the balances.
        const Reward baked = reward.Bake(*this);
        if (State<double>* balance = BalanceOf(*this, baked.type)) Earn(*balance, baked.amount);
        Analytics().NewResourceEvent(ResourceFlowType::Source, CurrencyOf(reward.type), reward.GetNormalizedAmount(),
                                     "reward", source);
    }
    // Also when doubled, so that a kill a moment later keeps what was paid.
    game_->Save();
    if (!showPage) return;
    game_->viewable->navigatorContext().PushDialog(
        std::make_shared<RewardPage>(context(), rewards, std::string(source)));
    AudioManager::PlayUI(config().audioReward);
}

void World::GiveReward(const Reward& reward, std::string_view source, bool showPage) {
    GiveRewards({&reward, 1}, source, showPage);
}

void World::GiveRewardCoin(double amount, std::string_view source) {
    GiveReward({RewardType::Coin, amount}, source, true);
}

void World::AddTea(const std::shared_ptr<Tea>& tea) {
    teas.Add(tea);
    game_->signalBroker.Call(CreateTeaSignal{.tea = *tea}, this);
    // Counted after CreateTeaSignal, so a cup that a listener removes no longer counts. With
    // maxTeas at 5 and 8 cups in the list this is 3, and the first three are sold.
    const int surplus = teas.Count() - config().maxTeas;
    if (surplus <= 0) return;
    // Taken away together, and paid with one change of the balance, since the surplus may be large.
    const std::vector<std::shared_ptr<Tea>> oldest(teas.value().begin(), teas.value().begin() + surplus);
    // `oldest` owns these cups too, so they outlive their removal here until each has been paid
    // for, announced and disposed.
    teas.RemoveRange(0, surplus);
    const auto held = coins.Hold();
    for (const std::shared_ptr<Tea>& sold : oldest) {
        // A cup priced 80 pays 40 here, while SellTea would pay the full 80.
        const double paid = sold->price * kAutoSaleShare;
        Earn(coins, paid);
        game_->signalBroker.Call(AutoSellTeaSignal{.tea = *sold, .price = paid}, this);
        sold->context().Dispose();
    }
}

void World::SellTea(Tea& tea) {
    // An owning pointer of our own keeps the cup alive once the list lets go of it; the payment,
    // the signal and the dispose below still use `tea`.
    const std::shared_ptr<Tea> sold = Share(tea);
    const int index = teas.IndexOf(sold);
    if (index < 0) return;
    teas.RemoveAt(index);
    Earn(coins, tea.price);
    game_->signalBroker.Call(SellTeaSignal{.index = index, .tea = tea}, this);
    AudioManager::PlayUI(config().audioSellTea);
    Analytics().NewResourceEvent(ResourceFlowType::Source, "coin", LogAmount(tea.price), "tea", "gain_collect_tea");
    tea.context().Dispose();
}

double World::GetTeaTotalPrice(std::span<ITeaCreator* const> teaCreators) {
    double total = 0;
    for (ITeaCreator* creator : teaCreators) {
        if (!creator->activated()) continue;
        // A real cup is made to learn its price, then disposed without joining `teas`, so asking
        // for the total neither announces nor sells anything here.
        const std::shared_ptr<Tea> probe = creator->CreateTea();
        total += probe->price;
        probe->context().Dispose();
    }
    return SaneAmount(total);
}

double World::GetComebackCoin(int ticks) const {
    double total = 0;
    for (const IComebackCoin* earner : GetEntities<IComebackCoin>()) total += earner->GetComebackCoin(ticks);
    return SaneAmount(total);
}

double World::GetComebackEnergy(int ticks) const {
    double total = 0;
    for (const IComebackEnergy* earner : GetEntities<IComebackEnergy>()) total += earner->GetComebackEnergy(ticks);
    return SaneAmount(total);
}

void World::ClaimComeback(TimeSpan time, int multiplier) {
    if (comebackTime.value() < time) return;
    const int ticks = game_->TimeToTick(time);
    // Worked out from the entities as they stand now. With 3 hours built up, a claim of 2 hours at
    // multiplier 2 pays twice what 2 hours earn and leaves 1 hour; the multiplier does not use up
    // more time.
    Earn(coins, GetComebackCoin(ticks) * multiplier);
    Earn(energy, GetComebackEnergy(ticks) * multiplier);
    comebackTime.SetValue(comebackTime.value() - time);
    game_->Save();
}

IUpgradable* World::GetBestUpgradable() const {
    IUpgradable* best = nullptr;
    double lowest = std::numeric_limits<double>::max();
    for (const auto& entity : entities) {
        auto* upgradable = dynamic_cast<IUpgradable*>(entity.get());
        const auto* buildee = dynamic_cast<Buildee*>(entity.get());
        // A building must be activated to count; an upgradable that is not a building has no such
        // test.
        if (!upgradable || (buildee && !buildee->activated())) continue;
        // Strictly lower, so the earlier entity wins a tie.
        if (const double cost = upgradable->level().GetCost(); cost < lowest) {
            best = upgradable;
            lowest = cost;
        }
    }
    return best;
}

}  // namespace VSK
