/*
 * Sells a fixed list of buildings one after another. `progress` is both the number bought and the
 * index of the item on sale, so raising it by one moves the sale on. OnContext creates the items
 * and tells each its place; each item then keeps its flag in step with coins and progress.
 * PurchaseCurrent takes the coins, adds the building and raises progress last.
 */
#include "game/roadmap/roadmap.h"

#include "engine/core/format.h"
#include "engine/render/sprite.h"
#include "game/flagger/flagger.h"
#include "game/numbers/level.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

// Kinds are compared by the address of their config, not by content. The result is null if no
// entity has this config or if the first that has it cannot be upgraded.
const IUpgradable* FindUpgradableOfKind(const World& world, const EntityConfig& kind) {
    const auto found = std::ranges::find_if(world.entities, [&](const auto& each) { return &each->config() == &kind; });
    return found == world.entities.end() ? nullptr : dynamic_cast<const IUpgradable*>(found->get());
}

}  // namespace

void RoadmapData::Describe(Type<RoadmapData>& type) {
    type.Field("progress", &RoadmapData::progress, JsonDataAttribute{});
}

void RoadmapItemConfig::Describe(Type<RoadmapItemConfig>& type) {
    type.Base<Config>();
    type.Field("cost", &RoadmapItemConfig::cost);
    type.Field("buildeeIcon", &RoadmapItemConfig::buildeeIcon);
    // Required because RoadmapItemConfig::icon and PurchaseCurrent follow this pointer without a
    // null test.
    type.Field("buildee", &RoadmapItemConfig::buildee, Required{});
}

void RoadmapItemConfig::OnEditorValidate() {
    RequireAtLeast(cost, 0, "cost");
}

void RoadmapConfig::Describe(Type<RoadmapConfig>& type) {
    type.Base<Config>();
    type.Field("items", &RoadmapConfig::items);
}

void RoadmapItem::Setup(int place) {
    index = place;
    const World& world = World::Of(context());
    const Roadmap& roadmap = context().Require<Roadmap>();
    flaggerSource = &world.GetFlaggerSource(Format("craft/roadmap/item_{0}", index));

    // Having exactly the cost is enough: at a cost of 100, the flag is on from 100 coins, but only
    // for the item whose index equals progress.
    const auto refresh = [&] { flaggerSource->Set(index == roadmap.progress && world.coins >= config().cost); };
    context().Keep(world.coins.onChanged.Subscribe(refresh));
    context().Keep(roadmap.progress.onChanged.Subscribe(refresh));
    // Sets the flag for the present state; the subscriptions act only on later changes.
    refresh();
}

void Roadmap::OnContext() {
    items = CreateThings<RoadmapItem>(config().items);
    for (int i = 0; i < std::ssize(items); ++i) items[i]->Setup(i);
}

RoadmapItem* Roadmap::GetCurrentItem() const {
    // With five items, a progress of 0 to 4 gives an item and 5 gives null.
    return progress < std::ssize(items) ? items[progress].get() : nullptr;
}

Buildee* Roadmap::PurchaseCurrent() {
    World& world = World::Of(context());
    const RoadmapItem* item = GetCurrentItem();
    // The null test must come first, as the cost is read from the item. The coins are taken in the
    // last test, so a refusal costs nothing.
    if (!item || !world.TryPurchaseCoin(item->config().cost, "unlock")) return nullptr;

    const BuildeeConfig& kind = item->config().buildee->config();
    // Looked up before the new building is added, or the search could find that one.
    const IUpgradable* elder = FindUpgradableOfKind(world, kind);
    Buildee& buildee = world.AddNewBuildee(kind);
    // The first building of a kind, or one that cannot be upgraded, keeps the level it was created
    // with.
    if (auto* younger = dynamic_cast<IUpgradable*>(&buildee); younger && elder) {
        younger->level().level.SetValue(elder->level().level);
    }

    // Logged before progress rises, so the number is the bought item's place counted from one: the
    // first item gives 01.
    Analytics().NewDesignEvent(
        Format("page_craft:craft_roadmap_unlock_item:{0:00}_{1}", progress + 1, item->config().object().name));
    progress += 1;
    return &buildee;
}

void Roadmap::LoadData(const RoadmapData& data) {
    // The items must exist by now, because an empty list would clamp any progress to 0. The count
    // itself is allowed and means that everything is bought: with five items, a stored 7 becomes
    // 5.
    const auto count = static_cast<int>(items.size());
    progress.SetValue(SaveRepairs::Of(context()).Clamp("the roadmap's progress", data.progress, 0, count));
}

}  // namespace VSK
