/*
 * Runs the game on a headless host and moves its clock by hand, so that game time passes only as
 * the methods here advance it. The constructor and Fill both go through Start, which replaces the
 * stage; a reference to the stage, the game or the world taken before Fill is no longer valid
 * after it.
 */
#include "bench/garden.h"

#include "app/folders.h"
#include "app/run.h"
#include "game/main/main.h"
#include "tests/game/no_guidance.h"
#include "tests/support/full_garden.h"

namespace Bench {

using namespace VSK;

namespace {
constexpr double kFrameTime = 1.0 / 60;
}  // namespace

Garden::Garden(const std::optional<std::filesystem::path>& dataFolder, std::uint64_t seed, Views views,
               std::vector<std::string> timeHosts)
    : headless_({.size = {1080, 1920}, .dataFolder = dataFolder}),
      seed_(seed),
      views_(views),
      timeHosts_(std::move(timeHosts)) {
    Start();
}

void Garden::Start() {
    stage_.emplace(host_, Stage::Options{App::DefaultContentFolder(), App::BakedFolder(), seed_});
    App::LoadGame(*stage_);
    RemoveGuidance(stage_->content());
    Main& main = *stage_->scene().FindComponent<Main>();
    // Set before the first frame, because the loop below runs frames until Main has made its game.
    if (views_ == Views::None) main.gameView = nullptr;
    main.timeHosts = timeHosts_;
    while (!main.game) Frame();
    game_ = main.game.get();
}

void Garden::Frame() {
    Frame(kFrameTime);
}

void Garden::Frame(double seconds) {
    headless_.clock.Advance(seconds);
    stage_->Frame();
}

void Garden::Wait(double seconds) {
    // Rounds up to whole frames: 0.02 seconds are 1.2 steps, so two frames run.
    for (int i = 0; i < seconds / kFrameTime; ++i) Frame();
}

void Garden::Leave(double seconds) {
    stage_->SetPaused(true);
    // The clock jumps while the stage is paused, so the break is one step and not many frames. The
    // frame at the end lets the game meet it.
    headless_.clock.Advance(seconds);
    stage_->SetPaused(false);
    Frame();
}

void Garden::Fill() {
    FillGarden(world());
    // The headless host outlives the stage, so the new start finds what the old one saved.
    stage_->Quit();
    Start();
}

}  // namespace Bench
