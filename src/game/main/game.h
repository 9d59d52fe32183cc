#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "game/save/saveable.h"
#include "game/signals/signal_broker.h"
#include "game/world/entity.h"

namespace VSK {

class AppPrefs;
class CueletManager;
class CueletManagerConfig;
class CutsceneConfig;
class Flagger;
class FlaggerConfig;
class GameDataLoader;
class GameViewable;
class NoAd;
class NoAdConfig;
class NotificationManager;
class NotificationManagerConfig;
class RatingUs;
class RatingUsConfig;
class ScenarioPlayer;
class ScenarioPlayerConfig;
class Settings;
class SettingsConfig;
class TeaEntry;
class WorldConfig;
struct GameData;

class GameConfig final : public Config {
public:
    static void Describe(Type<GameConfig>& type);

    int tps = 30;  ///< Game ticks per second.
    std::int64_t maxComebackTime = TimeSpan(std::chrono::hours(3)).count();
    float openingTime = 4;

    const SettingsConfig* settings = nullptr;
    const NoAdConfig* noAd = nullptr;
    const RatingUsConfig* ratingUs = nullptr;
    const NotificationManagerConfig* notificationManager = nullptr;
    const FlaggerConfig* flagger = nullptr;
    const ScenarioPlayerConfig* scenarioPlayer = nullptr;
    const CueletManagerConfig* cueletManager = nullptr;
    const CutsceneConfig* startCutscene = nullptr;  ///< What a new game opens with, if anything.

    std::vector<const WorldConfig*> worlds;
    /// Every kind that a save can name.
    std::vector<const EntityEntry*> entities;
    std::vector<const TeaEntry*> teas;

    // Each answers the first match, or null.
    const EntityEntry* GetEntity(std::string_view type) const;
    const EntityEntry* GetEntityKey(std::string_view key) const;
    const TeaEntry* GetTea(std::string_view type) const;
    const TeaEntry* GetTeaKey(std::string_view key) const;

    template <class T>
    const EntityEntry* GetEntity() const {
        const auto found =
            std::ranges::find_if(entities, [](auto* each) { return dynamic_cast<const T*>(&each->config()); });
        return found == entities.end() ? nullptr : *found;
    }

    void OnEditorValidate() override;
};

/// The root of the model. Given its scope, it loads the save and builds the whole game.
class Game final : public ThingOf<GameConfig>, public ISaveable<GameData> {
public:
    explicit Game(std::function<DateTime()> clock);
    ~Game() override;

    static Game& Of(const Context& context) { return context.Require<Game>(); }
    /// The world that is on screen.
    static World& OfWorld(const Context& context);

    SignalBroker signalBroker;
    State<double> gems{100};
    const std::function<DateTime()> getNow;
    const std::shared_ptr<AppPrefs> prefs;
    const std::unique_ptr<GameDataLoader> dataLoader;
    Event<> onTick;

    std::shared_ptr<Settings> settings;
    std::shared_ptr<NoAd> noAd;
    std::shared_ptr<Flagger> flagger;
    std::shared_ptr<ScenarioPlayer> scenarioPlayer;
    std::shared_ptr<CueletManager> cueletManager;
    std::shared_ptr<RatingUs> ratingUs;
    std::shared_ptr<NotificationManager> notificationManager;

    std::vector<std::shared_ptr<World>> worlds;
    std::shared_ptr<GameViewable> viewable;

    /// The synchronised time.
    DateTime GetNow() const { return getNow(); }
    std::int64_t GetNowTicks() const { return ToTimeTicks(GetNow()); }
    /// Both go through whole seconds; a time too long for an int gives the largest.
    int TimeToTick(TimeSpan time) const;
    TimeSpan TickToTime(int ticks) const { return std::chrono::seconds(ticks / config().tps); }

    void Tick();
    /// Applies time away in one step; a negative span counts as none.
    void PassedTime(TimeSpan deltaTime);

    /// Asks for a save, and is cheap: the next tick writes the game as it is then.
    void Save();
    /// Writes at once. `playedUntil` is where the next start counts the time away from.
    void SaveNow(DateTime playedUntil);

    GameData SaveData() const override;
    void LoadData(const GameData& data) override;
    void OnContext() override;

private:
    bool LoadSavedGame();
    void Furnish(World& world);
    void RemindToComeBack(bool paused) const;

    SaveRepairs repairs_;
};

struct GameLoadedSignal : Signal {};

struct OnApplicationPauseSignal : Signal {
    bool pauseStatus = false;
};

}  // namespace VSK
