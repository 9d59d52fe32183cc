/*
 * Runs one world: creates its subsystems and areas, ticks them along with the entities, and saves
 * and restores the whole as one record. Restoring goes in layers, because slots find their
 * buildings by id and surplus entities are chosen by who stands on a slot. Records that do not fit
 * are clamped, skipped, renumbered or dropped with a note in SaveRepairs, so the rest of the
 * garden still loads. The entity list is held meanwhile, which keeps its followers from seeing a
 * half-loaded world.
 */
#include "game/world/world.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio_clip.h"
#include "game/flagger/flagger.h"
#include "game/gnome/gnome_manager.h"
#include "game/lab/lab.h"
#include "game/lab/lab_recipe.h"
#include "game/main/game.h"
#include "game/numbers/number.h"
#include "game/roadmap/roadmap.h"
#include "game/save/game_data.h"
#include "game/save/keyed_records.h"
#include "game/tea/tea_machine.h"
#include "game/world/area.h"

namespace VSK {

namespace {

/// Leaves room to count on without overflowing.
constexpr int kHighestId = 1'000'000'000;

}  // namespace

void WorldConfig::Describe(Type<WorldConfig>& type) {
    type.Base<Config>();
    type.Field("maxTeas", &WorldConfig::maxTeas);
    type.Field("audioSellTea", &WorldConfig::audioSellTea);
    type.Field("audioUpgrade", &WorldConfig::audioUpgrade);
    type.Field("audioReward", &WorldConfig::audioReward);
    type.Field("audioPurchase", &WorldConfig::audioPurchase);
    type.Field("roadmap", &WorldConfig::roadmap, Required{});
    type.Field("teaBook", &WorldConfig::teaBook, Required{});
    type.Field("dailyMissions", &WorldConfig::dailyMissions, Required{});
    type.Field("boost", &WorldConfig::boost, Required{});
    type.Field("shop", &WorldConfig::shop, Required{});
    type.Field("tutorialManager", &WorldConfig::tutorialManager, Required{});
    type.Field("areas", &WorldConfig::areas);
    type.Field("_fetch", &WorldConfig::_fetch);
}

void WorldConfig::OnEditorValidate() {
    if (std::exchange(_fetch, false)) {
        areas = object().GetComponentsInChildren<AreaConfig>(Inactive::Include);
        // Fetches each area's slots and neighbours too, so the one flag on the world refreshes the
        // whole tree.
        for (AreaConfig* area : areas) area->Fetch();
    }
    RequireAtLeast(maxTeas, 1, "maxTeas");
    RefuseRepeatedKeys(areas);
    // OnContext opens the first area without looking whether there is one, and in a new world it
    // is the only one opened there.
    if (areas.empty() || areas.front()->slots.empty()) throw std::invalid_argument("the first area needs a slot");
    for (const AreaConfig* area : areas) {
        for (const AreaConfig* neighbor : area->neighbors) {
            // Area::BuildNeighbors matches neighbours against the world's own areas, so one from
            // outside the list would silently get no link.
            if (std::ranges::find(areas, neighbor) != areas.end()) continue;
            throw std::invalid_argument("the neighbour '" + neighbor->key() + "' is not one of the areas");
        }
    }
}

void World::OnContext() {
    // Comes first, since the balance handlers below go through it.
    game_ = &Game::Of(context());
    for (const State<double>* balance : {&coins, &energy, &fusion}) {
        context().Keep(
            balance->onChanged.Subscribe([this] { game_->signalBroker.Call(ResourceChangedSignal{}, this); }));
    }

    // These six configs are dereferenced without a check because Describe marks their fields as
    // Required.
    roadmap = CreateThing<Roadmap>(*config().roadmap);
    teaBook = CreateThing<TeaBook>(*config().teaBook);
    dailyMissions = CreateThing<DailyMissions>(*config().dailyMissions);
    boost = CreateThing<Boost>(*config().boost);
    shop = CreateThing<Shop>(*config().shop);
    tutorialManager = CreateThing<TutorialManager>(*config().tutorialManager);

    areas = CreateThings<Area>(config().areas);
    // Area::LoadData never closes an open area, so this one stays open even if a save has it
    // locked.
    areas.front()->unlocked.SetValue(true);
    // Needs a pass of its own, since an area can neighbour one that comes later in the list.
    for (const auto& area : areas) area->BuildNeighbors();
}

// The count is read again on each round, so an entity appended during the loop is still ticked in
// this same tick.
void World::Tick() {
    // Indexed, since an entity that becomes activated marks the list changed.
    for (int i = 0; i < entities.Count(); ++i) entities[i]->Tick();
    dailyMissions->Tick();
    boost->Tick();
    shop->Tick();
}

void World::PassedTime(TimeSpan time) {
    // Converted once, so that entities, missions and shop all take the same number of ticks.
    const int ticks = game_->TimeToTick(time);
    for (IPassedTicks* entity : GetEntities<IPassedTicks>()) entity->PassedTicks(ticks);
    dailyMissions->PassedTicks(ticks);
    shop->PassedTicks(ticks);
}

FlaggerSource& World::GetFlaggerSource(std::string_view path) const {
    // Puts the world's key into the path to keep worlds apart: for a world "garden", the path
    // "shop" becomes "world/garden/shop".
    return game_->flagger->GetSource(fmt::format("world/{}/{}", config().key(), path));
}

std::shared_ptr<FlaggerState> World::GetFlaggerState(std::string_view path) const {
    return game_->flagger->GetState(fmt::format("world/{}/{}", config().key(), path));
}

WorldData World::SaveData() const {
    // Filled by position, so the values must follow the order of WorldData's members; two
    // neighbours of the same type could be swapped without a compile error.
    WorldData data{coins, energy, fusion, level, comebackTime.value().count(), lastId, SaveByKey(areas)};
    data.roadmap = roadmap->SaveData();
    data.teaBook = teaBook->SaveData();
    data.dailyMissions = dailyMissions->SaveData();
    data.boost = boost->SaveData();
    data.shop = shop->SaveData();
    data.tutorialManager = tutorialManager->SaveData();
    for (const auto& entity : entities) data.entities.push_back(entity->SaveData());
    for (const auto& tea : teas) data.teas.push_back(tea->SaveData());
    return data;
}

void World::LoadData(const WorldData& data) {
    SaveRepairs& repairs = SaveRepairs::Of(context());
    coins.SetValue(repairs.Clamp("coins", data.coins));
    energy.SetValue(repairs.Clamp("energy", data.energy));
    fusion.SetValue(repairs.Clamp("fusion", data.fusion));
    level.SetValue(repairs.Clamp("level", data.level));
    comebackTime.SetValue(TimeSpan(repairs.Clamp("comebackTime", data.comebackTime)));
    // The cap keeps `++lastId` far from overflow: a 32-bit int leaves more than 1.1 billion ids
    // above it.
    lastId = repairs.Clamp("lastId", data.lastId, 0, kHighestId);

    repairs.Load("roadmap", *roadmap, data.roadmap);
    repairs.Load("teaBook", *teaBook, data.teaBook);
    repairs.Load("boost", *boost, data.boost);
    repairs.Load("shop", *shop, data.shop);
    repairs.Load("tutorialManager", *tutorialManager, data.tutorialManager);
    repairs.Load("dailyMissions", *dailyMissions, data.dailyMissions);

    // Those who follow the buildings hear of them once: when they stand where the save puts them, and no extra is left.
    const auto held = entities.Hold();
    // Must come before the areas, whose slots look up their buildings by the ids given here.
    LoadEntities(data.entities);
    LoadTeas(data);
    LoadByKey(areas, data.areas, context());
    // Must come after the areas, since it prefers to keep the buildings that stand on slots.
    DropKindsBeyondTheirMost();
}

void World::LoadEntities(std::span<const EntityData> records) {
    SaveRepairs& repairs = SaveRepairs::Of(context());
    // Noted once, for the highest, rather than once for each id above it.
    int highest = lastId;
    for (const EntityData& record : records) {
        // An id above the limit is refused further down, so it must not push the counter up here.
        if (record.id <= kHighestId) highest = std::max(highest, record.id);
    }
    if (highest > lastId) {
        // The exchange raises `lastId` and hands its old value to the message. With `lastId` 5 and
        // stored ids 3 and 9, the note names 5 and 9, and the next fresh id is 10.
        repairs.Note(fmt::format("lastId {} is below the stored id {}", std::exchange(lastId, highest), highest));
    }

    // Those who follow the list hear of it once, and not once for each entity, which would cost the square of them.
    const auto held = entities.Hold();
    for (const auto& entity : entities) entity->context().Dispose();
    entities.Clear();
    std::unordered_set<int> ids;
    for (const EntityData& record : records) {
        const EntityEntry* entry = game_->config().GetEntityKey(record.key);
        // An unknown kind is skipped before its id is claimed, so another record with the same id
        // can still have it.
        if (!entry) {
            repairs.NoteOfKind("entity kind " + record.key, "there is no kind of entity '" + record.key + "'");
            continue;
        }
        // The insert stands last so that only ids within range are claimed; it fails for an id
        // already taken.
        const bool idIsGood = record.id >= 1 && record.id <= kHighestId && ids.insert(record.id).second;
        if (!idIsGood) {
            repairs.NoteOfKind("entity id " + record.key,
                               fmt::format("'{}' cannot have the id {}", record.key, record.id));
        }
        // `lastId` is by now at least as high as every usable id in the records, so a fresh one
        // cannot clash with a record still to come. With `lastId` 9 and two records of id 4, the
        // first keeps 4 and the second becomes 10, so a slot that stores 4 gets the first.
        const int id = idIsGood ? record.id : ++lastId;
        ids.insert(id);
        AddEntity(entry->config(), id).LoadData(record);
    }
    // Whether each one is activated is known only now.
    entities.Changed();
}

// Counts how many of each kind the content can give: one each for the tea machine and gnome
// manager if they have entries, one for each roadmap item, and one for each lab recipe with that
// result. A kind offered by two roadmap items and one recipe comes to 3. A kind that none of these
// give is missing from the map, which means it has no limit rather than a limit of 0.
std::unordered_map<const EntityConfig*, int> World::MostHeldOfKinds() const {
    std::unordered_map<const EntityConfig*, int> most;
    for (const EntityEntry* given :
         {game_->config().GetEntity<TeaMachineConfig>(), game_->config().GetEntity<GnomeManagerConfig>()}) {
        if (given) ++most[&given->config()];
    }
    for (const RoadmapItemConfig* item : config().roadmap->items) ++most[&item->buildee->config()];
    for (const EntityEntry* entry : game_->config().entities) {
        const auto* lab = dynamic_cast<const LabConfig*>(&entry->config());
        if (!lab) continue;
        for (const LabRecipeConfig* recipe : lab->recipes) ++most[&recipe->result->config()];
    }
    return most;
}

/// Of a kind beyond its most, those that stand on slots are kept first, then the stored ones, each in the save's order.
void World::DropKindsBeyondTheirMost() {
    const std::unordered_map<const EntityConfig*, int> most = MostHeldOfKinds();
    std::unordered_map<const EntityConfig*, std::vector<Entity*>> placed;
    std::unordered_map<const EntityConfig*, std::vector<Entity*>> stored;
    for (const auto& entity : entities) {
        // Kinds without a known limit are never dropped.
        if (!most.contains(&entity->config())) continue;
        const auto* buildee = dynamic_cast<const Buildee*>(entity.get());
        (buildee && IsPlaced(*buildee) ? placed : stored)[&entity->config()].push_back(entity.get());
    }
    std::unordered_set<const Entity*> dropped;
    SaveRepairs& repairs = SaveRepairs::Of(context());
    for (const auto& [kind, count] : most) {
        std::vector<Entity*> held = placed[kind];
        held.insert(held.end(), stored[kind].begin(), stored[kind].end());
        // Starts at the first one beyond the limit. With a limit of 2, id 7 on a slot and ids 3
        // and 5 in store, the order is 7, 3, 5, and 5 is dropped.
        for (auto i = static_cast<std::size_t>(count); i < held.size(); ++i) dropped.insert(held[i]);
    }
    if (dropped.empty()) return;
    // Noted in the save's order, so that the first of each kind's note is the first one too many.
    for (const auto& entity : entities) {
        if (!dropped.contains(entity.get())) continue;
        const std::string& key = entity->config().key();
        repairs.NoteOfKind("extra " + key, fmt::format("'{}' {} is one too many", key, entity->id()));
    }
    for (const auto& area : areas) {
        for (const auto& slot : area->slots) {
            // Slots hold plain pointers, so they let go before the entity is disposed below. An
            // empty slot is passed over, as null is never in `dropped`.
            if (dropped.contains(slot->buildee.value())) slot->buildee.SetValue(nullptr);
        }
    }
    std::vector<std::shared_ptr<Entity>> left;
    for (const auto& entity : entities) {
        dropped.contains(entity.get()) ? entity->context().Dispose() : left.push_back(entity);
    }
    // Replaces the list in one step, with the survivors still in their old order.
    entities.SetValue(std::move(left));
}

void World::LoadTeas(const WorldData& data) {
    const auto held = teas.Hold();
    // A cup has a scope of its own, and the world that holds the cup has to dispose it before
    // letting go.
    for (const auto& tea : teas) tea->context().Dispose();
    teas.Clear();
    const int most = config().maxTeas;
    for (std::size_t i = 0; i < data.teas.size(); ++i) {
        // Counts the cups loaded, not the records read, so unknown kinds take up no room. With
        // room for 3 and five records of which the first is unknown, the next three are loaded and
        // the note reports 1 left out.
        if (teas.Count() == most) {
            SaveRepairs::Of(context()).Note(
                fmt::format("{} cups beyond the {} a garden holds are left out", data.teas.size() - i, most));
            break;
        }
        const TeaData& record = data.teas[i];
        const TeaEntry* entry = game_->config().GetTeaKey(record.key);
        if (!entry) {
            SaveRepairs::Of(context()).NoteOfKind("tea kind " + record.key,
                                                  "there is no kind of tea '" + record.key + "'");
            continue;
        }
        const auto tea = CreateThing<Tea>(entry->config());
        // Loaded before it joins the list, so the list never holds a cup without its saved state.
        tea->LoadData(record);
        teas.Add(tea);
    }
}

}  // namespace VSK
