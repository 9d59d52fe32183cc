#include "bench/garden.h"

#include "app/folders.h"
#include "app/run.h"
#include "game/main/main.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"

namespace Bench {

using namespace VSK;

namespace {
constexpr double kFrameTime = 1.0 / 60;
constexpr int kGrownLevel = 60;
}  // namespace

Garden::Garden(const std::optional<std::filesystem::path>& dataFolder, std::uint64_t seed)
    : headless_({.size = {1080, 1920}, .dataFolder = dataFolder}), seed_(seed) {
    Start();
}

void Garden::Start() {
    stage_.emplace(headless_.host(), Stage::Options{App::DefaultContentFolder(), App::BakedFolder(), seed_});
    App::LoadGame(*stage_);
    const Main& main = *stage_->scene().FindComponent<Main>();
    while (!main.game) Frame();
    game_ = main.game.get();
}

void Garden::Frame() {
    headless_.clock.Advance(kFrameTime);
    stage_->Frame();
}

void Garden::Wait(double seconds) {
    for (int i = 0; i < seconds / kFrameTime; ++i) Frame();
}

void Garden::Fill() {
    while (const RoadmapItem* item = world().roadmap->GetCurrentItem()) {
        world().coins.SetValue(item->config().cost);
        world().roadmap->PurchaseCurrent();
    }
    for (const EntityEntry* entry : game().config().entities) {
        const auto* plant = dynamic_cast<const PlantConfig*>(&entry->config());
        const auto isOfKind = [&](const auto& entity) { return &entity->config() == plant; };
        if (plant && std::ranges::none_of(world().entities, isOfKind)) world().AddNewBuildee(*plant);
    }
    for (Buildee* buildee : world().GetEntities<Buildee>()) buildee->ChangeActivationTime(-buildee->activateLeftTime);
    for (IUpgradable* each : world().GetEntities<IUpgradable>()) each->level().level.SetValue(kGrownLevel);

    stage_->Quit();
    Start();
}

}  // namespace Bench
