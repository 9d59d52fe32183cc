/*
 * Brings a world to its fullest state in steps whose order matters: the roadmap is bought out,
 * then missing plants are added, so that the closing loops over buildees and upgradables also
 * reach what the first two created.
 */
#pragma once

#include <algorithm>

#include "game/main/game.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/world/world.h"

namespace VSK {

/// Buys the whole roadmap and plants every blend; all of it is activated and well upgraded.
inline void FillGarden(World& world) {
    constexpr int kGrownLevel = 60;
    while (const RoadmapItem* item = world.roadmap->GetCurrentItem()) {
        // The balance is set to exactly this item's price before each purchase. The loop ends when
        // no current item is left, so a purchase has to move the roadmap on.
        world.coins.SetValue(item->config().cost);
        world.roadmap->PurchaseCurrent();
    }
    for (const EntityEntry* entry : world.game().config().entities) {
        const auto* plant = dynamic_cast<const PlantConfig*>(&entry->config());
        const auto isOfKind = [&](const auto& entity) { return &entity->config() == plant; };
        // The cast gives null for entities that are not plants, and a plant already standing is
        // not added twice.
        if (plant && std::ranges::none_of(world.entities, isOfKind)) world.AddNewBuildee(*plant);
    }
    for (Buildee* buildee : world.GetEntities<Buildee>()) buildee->ChangeActivationTime(-buildee->activateLeftTime);
    for (IUpgradable* each : world.GetEntities<IUpgradable>()) each->level().level.SetValue(kGrownLevel);
}

}  // namespace VSK
