/*
 * Runs the engine's frame: it measures the time passed, feeds input to the systems, then
 * alternates scene hooks, resumed waits and system turns up to drawing and cleanup. Fixed steps
 * catch up with the clock in equal portions before the frame hooks. Pausing stops frames
 * altogether, and both pausing and quitting tell the components before the preferences are
 * flushed.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/preference_store.h"

namespace Engine {

namespace {
constexpr double kFixedStep = 1.0 / 50;
/// Fixed steps further behind than this are dropped, so that a stall cannot feed itself.
constexpr double kLongestFixedBacklog = 0.25;
using Patience = Platform::PreferenceStore::Patience;
}  // namespace

Stage::Stage(Platform::Host& host, Options options)
    : host_(host),
      options_(std::move(options)),
      random_(options_.seed),
      content_(std::make_unique<Content>(options_.contentFolder)) {
    // Set first, so that Current already works for whatever the calls below construct.
    current_ = this;
    Time::Reset();
    RegisterTypes();
    AddSystems(*this);
    // Read last, so that the time spent setting up does not count towards the first frame.
    lastClockReading_ = host_.clock.Seconds();
}

Stage::~Stage() {
    // The scene goes first, while tasks, content, systems and Current still exist for its last
    // hooks.
    scene_.DestroyRoots(true);
    tasks_.CancelAll();
    scheduler_.Release();
    // Systems follow newest first, so each can count on those added before it until its own end.
    content_.reset();
    while (!systems_.empty()) systems_.pop_back();
    current_ = nullptr;
}

System& Stage::SystemOf(const std::type_info& id) const {
    for (const auto& system : systems_) {
        const System& candidate = *system;
        // Matches the exact class, so asking for a base class does not find a system derived from
        // it.
        if (typeid(candidate) == id) return *system;
    }
    throw std::logic_error("The stage has no " + ClassName(id));
}

void Stage::Frame() {
    // Input posted during a pause stays queued for the first frame after it.
    if (paused_) return;
    const double reading = host_.clock.Seconds();
    Time::Advance(reading - std::exchange(lastClockReading_, reading));

    host_.Poll();
    for (const auto& system : systems_) system->Input(input_);
    input_.clear();
    RunFixedSteps();
    scene_.Run(FrameHook::Frame);
    scheduler_.ResumeDueWaits();
    scene_.RunFirstFrames();
    for (const auto& system : systems_) system->Animate();
    scene_.Run(FrameHook::LateFrame);
    for (const auto& system : systems_) system->Layout();
    for (const auto& system : systems_) system->Draw();
    scheduler_.ResumeEndOfFrameWaits();
    scene_.Sweep();
    scheduler_.Release();
}

void Stage::RunFixedSteps() {
    // If the last step is 1 second behind, it is moved up to 0.25 behind, and 12 steps of 0.02 run
    // instead of 50. The remaining 0.01 carries over to the next frame.
    lastFixedStep_ = std::max(lastFixedStep_, Time::Now() - kLongestFixedBacklog);
    while (lastFixedStep_ + kFixedStep <= Time::Now()) {
        lastFixedStep_ += kFixedStep;
        scene_.Run(FrameHook::FixedStep);
    }
}

void Stage::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    // Restarts the measurement, or the next frame would count the whole pause as time passed.
    if (!paused) lastClockReading_ = host_.clock.Seconds();
    // What is saved on the way out may wait a little for another program that holds the store; no frame is due.
    const Patience patience(host_.prefs, paused ? Patience::kLongest : std::chrono::milliseconds::zero());
    for (const auto& system : systems_) system->Pause(paused);
    scene_.Broadcast([&](Component& component) { component.OnHostPause(paused); });
    // Flushed last, to include what the systems and components wrote while being told.
    if (paused) host_.prefs.Flush();
}

void Stage::Quit() {
    const Patience patience(host_.prefs);
    scene_.Broadcast([](Component& component) { component.OnHostQuit(); });
    host_.prefs.Flush();
}

}  // namespace Engine
