#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "game/signals/signal_broker.h"
#include "game/world/entity.h"
#include "game/world/reward.h"

namespace Engine {
struct AudioClip;
}

namespace VSK {

class Area;
class AreaConfig;
class Boost;
class BoostConfig;
class Buildee;
class BuildeeConfig;
class DailyMissions;
class DailyMissionsConfig;
class FlaggerSource;
class FlaggerState;
class Game;
class Roadmap;
class RoadmapConfig;
class Shop;
class ShopConfig;
class Slot;
class TeaBook;
class TeaBookConfig;
class TutorialManager;
class TutorialManagerConfig;
class World;
struct WorldData;

class WorldConfig final : public KindConfig<Config, World> {
public:
    static void Describe(Type<WorldConfig>& type);

    int maxTeas = 5;
    const AudioClip* audioSellTea = nullptr;
    const AudioClip* audioUpgrade = nullptr;
    const AudioClip* audioReward = nullptr;
    const AudioClip* audioPurchase = nullptr;  ///< A new building, bought.

    const RoadmapConfig* roadmap = nullptr;
    const TeaBookConfig* teaBook = nullptr;
    const DailyMissionsConfig* dailyMissions = nullptr;
    const BoostConfig* boost = nullptr;
    const ShopConfig* shop = nullptr;
    const TutorialManagerConfig* tutorialManager = nullptr;

    std::vector<AreaConfig*> areas;
    bool _fetch = false;  ///< Fills `areas` from below this object, and lets each of them fetch too.

    void OnEditorValidate() override;
};

/// One garden: its balances, its ground, what stands on it and the cups that wait to be sold. Whatever spends or grants
/// a resource goes through here.
class World final : public ThingOf<WorldConfig>, public ISaveable<WorldData> {
public:
    /// From the scope of anything in the world. A page asks GamePage::OfWorld instead.
    static World& Of(const Context& context) { return context.Require<World>(); }

    State<double> coins{300};
    State<double> energy{0};
    State<double> fusion{50};
    State<int> level;
    State<TimeSpan> comebackTime;  ///< Time away whose earnings are not claimed yet.
    std::vector<std::shared_ptr<Area>> areas;

    std::shared_ptr<Roadmap> roadmap;
    std::shared_ptr<TeaBook> teaBook;
    std::shared_ptr<DailyMissions> dailyMissions;
    std::shared_ptr<Boost> boost;
    std::shared_ptr<Shop> shop;
    std::shared_ptr<TutorialManager> tutorialManager;

    StateList<std::shared_ptr<Entity>> entities;
    StateList<std::shared_ptr<Tea>> teas;  ///< Oldest first.
    int lastId = 0;

    Game& game() const { return *game_; }

    // Each payment either spends, or opens the shortage dialog and answers false. `sink` is what analytics calls it.
    bool TryPurchase(std::string_view type, State<double>& state, double amount, std::string_view error,
                     std::string_view sink);
    bool TryPurchase(std::string_view type, State<double>& state, Level& bought, std::string_view error,
                     std::string_view sink);
    bool TryPurchaseGem(double amount, std::string_view sink);
    bool TryPurchaseCoin(double amount, std::string_view sink);
    bool TryPurchaseCoin(Level& bought, std::string_view sink);
    bool TryPurchaseEnergy(double amount, std::string_view sink);
    bool TryPurchaseEnergy(Level& bought, std::string_view sink);
    bool TryPurchaseInfuse(double amount, std::string_view sink);

    /// Adds to a balance, which stays finite.
    static void Earn(State<double>& balance, double amount);
    /// Asks for a save; only with `showPage` is there a dialog and a sound.
    void GiveRewards(std::span<const Reward> rewards, std::string_view source, bool showPage);
    void GiveReward(const Reward& reward, std::string_view source, bool showPage);
    void GiveRewardCoin(double amount, std::string_view source);

    /// Beyond `maxTeas`, the oldest cup is sold for half its price.
    void AddTea(const std::shared_ptr<Tea>& tea);
    /// Does nothing for a cup that is gone already.
    void SellTea(Tea& tea);
    std::vector<ITeaCreator*> GetTeaCreators() const { return GetEntities<ITeaCreator>(); }
    /// One cup from each of those that are activated.
    static double GetTeaTotalPrice(std::span<ITeaCreator* const> teaCreators);
    double GetTeaTotalPrice() const { return GetTeaTotalPrice(GetTeaCreators()); }

    double GetComebackCoin(int ticks) const;
    double GetComebackEnergy(int ticks) const;
    /// Does nothing for more time than has built up; what it pays, it asks to save.
    void ClaimComeback(TimeSpan time, int multiplier);

    /// The activated one whose next level is cheapest, or null.
    IUpgradable* GetBestUpgradable() const;

    FlaggerSource& GetFlaggerSource(std::string_view path) const;
    std::shared_ptr<FlaggerState> GetFlaggerState(std::string_view path) const;

    Entity& AddEntity(const EntityConfig& entityConfig) { return AddEntity(entityConfig, ++lastId); }
    Entity& AddEntity(const EntityConfig& entityConfig, int id);
    /// For a building just bought: it goes to a free slot, to a newly unlocked area, or else to storage.
    Buildee& AddNewBuildee(const BuildeeConfig& buildeeConfig);
    /// Lets the player choose where a building on a slot should stand.
    void PlaceBuildee(Buildee& buildee);
    /// Puts a stored building on the first free slot and runs PlaceBuildee; false when it has a slot or none is free.
    bool PlaceOnEmptySlot(Buildee& buildee);
    /// One of the edge areas, at random; null when there is none.
    Area* UnlockEdgeArea();

    Entity* GetEntity(int id) const;

    template <class T>
    T* GetEntity() const {
        for (const auto& entity : entities) {
            if (auto* typed = dynamic_cast<T*>(entity.get())) return typed;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetEntities() const {
        std::vector<T*> found;
        for (const auto& entity : entities) {
            if (auto* typed = dynamic_cast<T*>(entity.get())) found.push_back(typed);
        }
        return found;
    }

    // These look only at the unlocked areas.
    Slot* GetEmptySlot() const { return FindSlot(nullptr); }
    Slot* GetSlot(const Buildee& buildee) const { return FindSlot(&buildee); }
    bool IsSlotsFull() const { return !GetEmptySlot(); }
    /// How many of each kind the garden can hold, of the kinds that nothing else gives: the tea machine and the gnome
    /// manager, which the game gives once, and what the roadmap sells or a lab's recipe makes, once for each of those.
    std::unordered_map<const EntityConfig*, int> MostHeldOfKinds() const;
    bool IsPlaced(const Buildee& buildee) const { return GetSlot(buildee) != nullptr; }
    /// The buildings that stand on none of those slots.
    std::vector<Buildee*> GetStoredBuildees() const;
    /// The locked neighbours of the unlocked areas.
    std::vector<Area*> GetEdgeAreas() const;

    void Tick();
    void PassedTime(TimeSpan time);

    WorldData SaveData() const override;
    void LoadData(const WorldData& data) override;
    void OnContext() override;

private:
    Slot* FindSlot(const Buildee* buildee) const;
    Task<> ShowNewArea(Area* area, Buildee* buildee);
    void LoadEntities(std::span<const EntityData> records);
    void LoadTeas(const WorldData& data);
    void DropKindsBeyondTheirMost();

    Game* game_ = nullptr;
};

/// Gems, coins, energy or fusion points were written.
struct ResourceChangedSignal : Signal {};

struct CreateTeaSignal : Signal {
    Tea& tea;
};

struct SellTeaSignal : Signal {
    int index = 0;  ///< Where it stood in the list.
    Tea& tea;
};

struct AutoSellTeaSignal : Signal {
    Tea& tea;
    double price = 0;  ///< What was paid for it.
};

}  // namespace VSK
