/*
 * Sets up the whole game, advances it and saves it. OnContext creates the managers and worlds
 * first, then loads the save into them, builds the viewable, and furnishes each world before
 * announcing that the game is loaded. From then on Tick drives the loader and the worlds, while
 * PassedTime credits time spent away. Problems found while loading or furnishing gather in
 * repairs_.
 */
#include "game/main/game.h"

#include "game/ads/no_ad.h"
#include "game/cuelet/cuelet.h"
#include "game/cutscene/cutscene.h"
#include "game/dialogs/alert_page.h"
#include "game/flagger/flagger.h"
#include "game/gnome/gnome_manager.h"
#include "game/main/game_page.h"
#include "game/main/game_viewable.h"
#include "game/notifications/notification_manager.h"
#include "game/save/game_data.h"
#include "game/save/keyed_records.h"
#include "game/scenario/scenario_player.h"
#include "game/tea/tea_machine.h"
#include "game/world/world.h"

namespace VSK {

namespace {

// Gives the first match, or null when there is none, so among entries of the same type the order
// of the list decides. The name to compare is picked by a member pointer such as &Config::key.
template <class Entry>
const Entry* FindEntry(const std::vector<const Entry*>& entries, auto nameOf, std::string_view name) {
    const auto found =
        std::ranges::find_if(entries, [&](const Entry* entry) { return std::invoke(nameOf, entry->config()) == name; });
    return found == entries.end() ? nullptr : *found;
}

template <class Entry>
void RefuseRepeatedEntries(const std::vector<const Entry*>& entries) {
    // The key check works on configs, so the entries are unwrapped first; worlds are listed as
    // configs already.
    std::vector<const Config*> configs;
    for (const Entry* entry : entries) configs.push_back(&entry->config());
    RefuseRepeatedKeys(configs);
}

}  // namespace

void GameConfig::Describe(Type<GameConfig>& type) {
    type.Base<Config>();
    type.Field("tps", &GameConfig::tps);
    type.Field("maxComebackTime", &GameConfig::maxComebackTime);
    type.Field("openingTime", &GameConfig::openingTime);
    type.Field("settings", &GameConfig::settings, Required{});
    type.Field("noAd", &GameConfig::noAd, Required{});
    type.Field("ratingUs", &GameConfig::ratingUs, Required{});
    type.Field("notificationManager", &GameConfig::notificationManager, Required{});
    type.Field("flagger", &GameConfig::flagger, Required{});
    type.Field("scenarioPlayer", &GameConfig::scenarioPlayer, Required{});
    type.Field("cueletManager", &GameConfig::cueletManager, Required{});
    type.Field("startCutscene", &GameConfig::startCutscene);
    type.Field("worlds", &GameConfig::worlds);
    type.Field("entities", &GameConfig::entities);
    type.Field("teas", &GameConfig::teas);
}

const EntityEntry* GameConfig::GetEntity(std::string_view type) const {
    return FindEntry(entities, &Config::type, type);
}

const EntityEntry* GameConfig::GetEntityKey(std::string_view key) const {
    return FindEntry(entities, &Config::key, key);
}

const TeaEntry* GameConfig::GetTea(std::string_view type) const {
    return FindEntry(teas, &Config::type, type);
}

const TeaEntry* GameConfig::GetTeaKey(std::string_view key) const {
    return FindEntry(teas, &Config::key, key);
}

void GameConfig::OnEditorValidate() {
    RequireAtLeast(tps, 1, "tps");
    RequireAtLeast(static_cast<double>(maxComebackTime), 0, "maxComebackTime");
    RequireAtLeast(openingTime, 0, "openingTime");
    if (worlds.empty()) throw std::invalid_argument("'worlds' is empty");
    // Worlds are saved and loaded by key, so two with the same key could not be told apart.
    RefuseRepeatedKeys(worlds);
    RefuseRepeatedEntries(entities);
    RefuseRepeatedEntries(teas);
    // Furnish uses both of these entries without a null check and relies on this validation.
    if (!GetEntity<TeaMachineConfig>()) throw std::invalid_argument("'entities' has no tea machine");
    if (!GetEntity<GnomeManagerConfig>()) throw std::invalid_argument("'entities' has no gnome manager");
}

Game::Game(std::function<DateTime()> clock)
    : getNow(std::move(clock)),
      prefs(std::make_shared<AppPrefs>("main")),
      dataLoader(std::make_unique<GameDataLoader>()) {}

Game::~Game() = default;

// Follows the page on show, so it can be used only once OnContext has made the viewable.
World& Game::OfWorld(const Context& context) {
    return Of(context).viewable->gamePage->shownWorld();
}

void Game::OnContext() {
    dataLoader->Init(*prefs, "game", {});
    dataLoader->snapshot = [this] { return SaveData(); };
    // These go into the context before the first CreateThing, so that the things created below can
    // find them.
    context().Put(prefs);
    context().Put(signalBroker);
    context().Put(repairs_);
    // Its own state and its own broker, which go with it.
    gems.onChanged.AddListener([this] { signalBroker.Call(ResourceChangedSignal{}, this); });

    settings = CreateThing<Settings>(*config().settings);
    noAd = CreateThing<NoAd>(*config().noAd);
    flagger = CreateThing<Flagger>(*config().flagger);
    scenarioPlayer = CreateThing<ScenarioPlayer>(*config().scenarioPlayer);
    cueletManager = CreateThing<CueletManager>(*config().cueletManager);
    ratingUs = CreateThing<RatingUs>(*config().ratingUs);
    notificationManager = CreateThing<NotificationManager>(*config().notificationManager);
    worlds = CreateThings<World>(config().worlds);

    // Everything that LoadData writes into must exist by now, and the viewable is built afterwards
    // from the loaded state.
    const bool returning = LoadSavedGame();
    viewable = std::make_shared<GameViewable>(*this);
    context().Put(viewable);
    // The alert needs the viewable's context, so this subscription comes after the viewable is
    // made.
    context().Keep(
        dataLoader->onWriteFailed.Subscribe([this] { AlertPage::Show(viewable->context(), "save_failed", {}); }));
    returning ? viewable->OnLoad() : viewable->OnNewGame();
    settings->Apply();
    for (const auto& world : worlds) Furnish(*world);
    // Comes after Furnish, which may add a note of its own. A new game can have notes too, but has
    // no save to keep.
    if (dataLoader->hasSavedData()) dataLoader->KeepDamaged(repairs_.notes);

    // Sent even if loading left the gems as they were, so that listeners set up above get a first
    // signal. GameLoadedSignal follows once every world is loaded and furnished.
    signalBroker.Call(ResourceChangedSignal{}, this);
    signalBroker.Call(GameLoadedSignal{}, this);
    SignalBroker::WithContext(context()).Listen<OnApplicationPauseSignal>(
        [this](const auto& signal) { RemindToComeBack(signal.pauseStatus); });
}

bool Game::LoadSavedGame() {
    if (!dataLoader->Load(repairs_.notes)) return false;
    const GameData& data = dataLoader->data;
    LoadData(data);
    // The time away is added after LoadData, on top of the restored state. If the clock was set
    // back, the span is negative and PassedTime counts it as zero.
    PassedTime(TimeSpan(GetNowTicks() - repairs_.Clamp("time", data.time, 1, ToTimeTicks(kLastDateTime))));
    return true;
}

/// Gives a world what it cannot do without.
void Game::Furnish(World& world) {
    auto* machine = world.GetEntity<TeaMachine>();
    if (!machine || !world.IsPlaced(*machine)) {
        repairs_.Note("the tea machine is missing from its place");
        // A machine that exists but stands nowhere is used again; a new one is made only when the
        // world has none.
        if (!machine)
            machine = &static_cast<TeaMachine&>(world.AddEntity(config().GetEntity<TeaMachineConfig>()->config()));
        world.areas.front()->slots.front()->buildee.SetValue(machine);
    }
    if (!world.GetEntity<GnomeManager>()) world.AddEntity(config().GetEntity<GnomeManagerConfig>()->config());
}

// Leaving the game schedules the reminder for when the comeback time is full, and returning
// cancels it by the same key. With a limit of eight hours, a pause at 20:00 sets it for 04:00.
void Game::RemindToComeBack(bool paused) const {
    const NotificationData reminder{"comeback", "Comeback!", "You'll miss out on your comeback rewards",
                                    NotificationData::LocalTimeIn(TimeSpan(config().maxComebackTime))};
    paused ? notificationManager->ScheduleNotification(reminder)
           : notificationManager->CancelNotification(reminder.key);
}

int Game::TimeToTick(TimeSpan time) const {
    // Drops fractions of a second before multiplying: at 10 ticks per second, 1.9 seconds give 10
    // ticks, not 19.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    // The product is taken as a double, so a very long span ends at the limit of int instead of
    // overflowing.
    return SaturatingCast<int>(static_cast<double>(seconds) * config().tps);
}

void Game::Tick() {
    dataLoader->Update();
    for (const auto& world : worlds) world->Tick();
    // Raised last, so listeners see worlds that have already ticked.
    onTick.Raise();
}

void Game::PassedTime(TimeSpan deltaTime) {
    deltaTime = std::max(deltaTime, TimeSpan::zero());
    const TimeSpan longest(config().maxComebackTime);
    for (const auto& world : worlds) {
        const TimeSpan before = std::min(world->comebackTime.value(), longest);
        // Adds only what still fits under the limit: with a limit of 8 hours and 6 stored, 5 hours
        // away add 2. The sum therefore cannot overflow.
        world->comebackTime.SetValue(before + std::min(deltaTime, longest - before));
        // The world is given the full time away, not the capped one.
        world->PassedTime(deltaTime);
    }
}

void Game::Save() {
    // Only marks the data as changed; the loader can take the current state through the snapshot
    // callback set in OnContext.
    dataLoader->MarkDirty();
}

void Game::SaveNow(DateTime playedUntil) {
    dataLoader->data = SaveData();
    // Replaces the current time that SaveData put in, because the next load counts the time away
    // from this value. If playedUntil lies ten minutes back, those ten minutes count as time away.
    dataLoader->data.time = ToTimeTicks(playedUntil);
    dataLoader->Save();
}

GameData Game::SaveData() const {
    // The values are matched by position, so their order must follow that of GameData.
    GameData data{GetNowTicks(), gems, settings->SaveData(), noAd->SaveData(), ratingUs->SaveData()};
    data.worlds = SaveByKey(worlds);
    return data;
}

void Game::LoadData(const GameData& data) {
    // A changed amount sends ResourceChangedSignal at once, while the worlds are still waiting for
    // their data.
    gems.SetValue(repairs_.Clamp("gems", data.gems));
    repairs_.Load("settings", *settings, data.settings);
    repairs_.Load("noAd", *noAd, data.noAd);
    repairs_.Load("ratingUs", *ratingUs, data.ratingUs);
    LoadByKey(worlds, data.worlds, context());
}

}  // namespace VSK
