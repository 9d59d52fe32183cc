/*
 * Lists the stored buildings and puts a chosen one back into the world. StoragePage fills its
 * items once, when its context is set up, and they do not follow later changes. An item's Place
 * tries a free slot, then a new area, and pops the page if either works. With a new area, placing
 * goes on in a task after the page has closed.
 */
#include "game/editing/storage_page.h"

#include "corvane/langer/langer_text.h"
#include "corvane/list/list_loader.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "engine/render/sprite.h"
#include "game/buildee/buildee.h"
#include "game/dialogs/alert_page.h"
#include "game/main/game.h"
#include "game/world/area.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

// The building is placed only once the alert is dismissed; the signal goes out while the alert is
// still up.
Task<> PlaceInNewArea(Buildee* buildee, Area* area) {
    World& world = buildee->world();
    const Completion<bool> dismissed = AlertPage::Show(world.context(), "New area unlocked!");
    world.game().signalBroker.Call(NewAreaUnlockedSignal{.area = *area});
    co_await dismissed;
    world.PlaceOnEmptySlot(*buildee);
}

}  // namespace

void StorageItemViewable::Describe(Type<StorageItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &StorageItemViewable::name, LangerTextCrewAttribute{});
    type.Field("icon", &StorageItemViewable::icon, ImageCrewAttribute{});
    type.Field("placed", &StorageItemViewable::placed, SceneObjectCrewAttribute{});
    type.Field("notPlaced", &StorageItemViewable::notPlaced, SceneObjectCrewAttribute{});
    type.Method("Select", &StorageItemViewable::Select, CrewMethodAttribute{});
    type.Method("Place", &StorageItemViewable::Place, CrewMethodAttribute{});
}

// Relies on the order of the members: `buildee` is bound before its config is read, and `placed`
// is set before `notPlaced`.
StorageItemViewable::StorageItemViewable(StoragePage& owner, Buildee& shown)
    : page(owner),
      context(owner.context()),
      buildee(shown),
      name(buildee.config().title),
      icon(buildee.config().buildeeIcon),
      placed(page.world.IsPlaced(buildee)),
      notPlaced(!placed) {}

void StorageItemViewable::Select() {
    buildee.OpenPage();
}

void StorageItemViewable::Place() {
    if (!page.isValid()) return;
    World& world = page.world;
    if (!world.IsSlotsFull()) {
        world.PlaceOnEmptySlot(buildee);
        page.PopPage();
    } else if (Area* area = world.UnlockEdgeArea()) {
        page.PopPage();
        // Runs on the world's context, because the page that started it is already being popped.
        world.context().StartTask(PlaceInNewArea(&buildee, area));
    } else {
        AlertPage::Show(context, "No empty slot!");
    }
}

void StoragePage::Describe(Type<StoragePage>& type) {
    type.Base<Page>();
    type.Field("items", &StoragePage::items, ListLoaderCrewAttribute{});
    type.Field("empty", &StoragePage::empty, SceneObjectCrewAttribute{});
    type.Method("Back", &StoragePage::Back, CrewMethodAttribute{});
}

void StoragePage::OnContext() {
    Page::OnContext();
    for (Buildee* buildee : world.GetStoredBuildees())
        items.Add(std::make_shared<StorageItemViewable>(*this, *buildee));
    empty = items.Count() == 0;
    Analytics().NewDesignEvent("page_storage:storage_open");
}

}  // namespace VSK
