/*
 * Creates entities and finds them ground to stand on. A new building takes the first free slot;
 * with none free, an edge area is unlocked and the building waits in storage until ShowNewArea has
 * run its course. Being stored is not recorded anywhere: it means that no unlocked area has a slot
 * holding the building. Placing ends in the edit page, where the player can move it.
 */
#include "game/audio/audio_manager.h"
#include "game/buildee/buildee.h"
#include "game/dialogs/alert_page.h"
#include "game/editing/edit_world_page.h"
#include "game/main/game.h"
#include "game/main/game_page.h"
#include "game/main/game_viewable.h"
#include "game/world/area.h"
#include "game/world/world.h"
#include "game/world/world_viewable.h"
#include "utility/extensions.h"

namespace VSK {

namespace {
/// For the camera to arrive and the clouds to part.
constexpr double kNewAreaSeconds = 1;
}  // namespace

Entity& World::AddEntity(const EntityConfig& entityConfig, int id) {
    const auto entity = CreateThing<Entity>(entityConfig);
    // Set up before it joins the list, so whoever watches `entities` meets it with its id. This
    // overload leaves lastId alone.
    entity->Setup(*this, id);
    entities.Add(entity);
    return *entity;
}

Entity* World::GetEntity(int id) const {
    const auto found = std::ranges::find(entities, id, &Entity::id);
    return found == entities.end() ? nullptr : found->get();
}

Slot* World::FindSlot(const Buildee* buildee) const {
    for (const auto& area : areas) {
        // A null buildee matches an empty slot, which is how GetEmptySlot uses this. The first
        // match in area order wins.
        if (Slot* slot = area->unlocked ? area->GetSlot(buildee) : nullptr) return slot;
    }
    return nullptr;
}

std::vector<Buildee*> World::GetStoredBuildees() const {
    std::vector<Buildee*> stored = GetEntities<Buildee>();
    std::erase_if(stored, [this](const Buildee* buildee) { return IsPlaced(*buildee); });
    return stored;
}

std::vector<Area*> World::GetEdgeAreas() const {
    std::vector<Area*> edge;
    for (const auto& area : areas) {
        for (Area* neighbor : area->neighbors) {
            // Several unlocked areas can border the same locked one, so a neighbour may come up
            // here more than once.
            if (area->unlocked && !neighbor->unlocked) Extensions::AddContains(edge, neighbor);
        }
    }
    return edge;
}

Area* World::UnlockEdgeArea() {
    const std::vector<Area*> edge = GetEdgeAreas();
    if (edge.empty()) return nullptr;
    Area* area = Extensions::Random(edge);
    area->unlocked.SetValue(true);
    return area;
}

Buildee& World::AddNewBuildee(const BuildeeConfig& buildeeConfig) {
    // The config has to make a Buildee: the reference cast throws std::bad_cast otherwise.
    auto& buildee = dynamic_cast<Buildee&>(AddEntity(buildeeConfig));
    if (!PlaceOnEmptySlot(buildee)) {
        if (Area* area = UnlockEdgeArea()) {
            // Runs on after this method returns, so the caller gets a building that is not on a
            // slot yet.
            context().StartTask(ShowNewArea(area, &buildee));
        } else {
            AlertPage::Show(context(), "No empty slot!\nwill be added to your storage");
        }
    }
    buildee.Added();
    AudioManager::PlayUI(config().audioPurchase);
    return buildee;
}

Task<> World::ShowNewArea(Area* area, Buildee* buildee) {
    GameViewable& screen = *game_->viewable;
    screen.gamePage->MoveToArea(*area);
    const auto cover = screen.navigatorContext().Push(std::make_shared<EmptyPage>());
    co_await Seconds(kNewAreaSeconds);

    const Completion<bool> dismissed = AlertPage::Show(screen.context(), "New area unlocked!");
    game_->signalBroker.Call(NewAreaUnlockedSignal{.area = *area});
    co_await dismissed;
    // Removed before PlaceOnEmptySlot pushes the edit page, which would otherwise open on top of
    // it.
    cover->PopPage();
    PlaceOnEmptySlot(*buildee);
}

bool World::PlaceOnEmptySlot(Buildee& buildee) {
    Slot* slot = GetEmptySlot();
    // The IsPlaced test keeps one building from standing on two slots.
    if (!slot || IsPlaced(buildee)) return false;
    slot->buildee.SetValue(&buildee);
    game_->Save();
    PlaceBuildee(buildee);
    return true;
}

void World::PlaceBuildee(Buildee& buildee) {
    GameViewable& screen = *game_->viewable;
    const auto& slots = screen.gamePage->world.value()->allSlots;
    const auto shown = std::ranges::find_if(slots, [&](const auto& each) { return each->slot.buildee == &buildee; });
    if (shown == slots.end()) return;
    screen.navigatorContext().Push(std::make_shared<EditWorldPage>())->Move(**shown);
    screen.gamePage->MoveToSlot((*shown)->slot);
}

}  // namespace VSK
