#include "game/main/main.h"

#include "engine/scene/stage.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace VSK {

namespace {
constexpr int kFrameRate = 60;
constexpr int kMostTicksPerFrame = 1000;
/// Beyond this many, a frame runs ticks only for so long, or a pace that the machine cannot keep would freeze the
/// window; the rest wait for the next frame.
constexpr int kTicksAtAnyCost = 60;
constexpr double kTickingSeconds = 0.008;
}  // namespace

void Main::Describe(Type<Main>& type) {
    type.Base<Component>();
    type.Field("config", &Main::config, Required{});
    type.Field("gameView", &Main::gameView);
    type.Field("timeHandlerView", &Main::timeHandlerView);
    type.Field("timeHosts", &Main::timeHosts);
    type.Field("timeTimeout", &Main::timeTimeout);
}

void Main::OnEditorValidate() {
    // Without a limit, a service that never answers would keep the others from being asked.
    if (!(timeTimeout > 0)) throw std::invalid_argument("'timeTimeout' must be above 0");
    if (timeHosts.size() == 2 || timeHosts.size() > 3)
        throw std::invalid_argument("'timeHosts' takes one host or three");
}

void Main::OnHostFirstFrame() {
    Stage::Current().targetFrameRate = kFrameRate;
    timeHandler.emplace(MakeTimeProviders(timeHosts, timeTimeout));
    config->LoadEntries();
    Synchronise(Init());
    if (timeHandlerView) timeHandlerView->OpenView(std::make_shared<TimeHandlerViewable>(*timeHandler));
}

/// One that is under way is dropped: an answer that waited out a pause would set the clock wrong.
void Main::Synchronise(Task<> flow) {
    synchronising_.Cancel();
    synchronising_ = StartTask(std::move(flow));
}

Task<> Main::Init() {
    co_await timeHandler->Sync();
    LoadGame();
}

void Main::LoadGame() {
    EndGame();
    context = std::make_shared<Context>(nullptr, *this);
    // Kept only once it is whole, so that a game that failed to load is never ticked or saved.
    game = config->CreateThing<Game, GameConfig>(std::make_shared<Game>([this] { return timeHandler->GetNow(); }),
                                                 *context);
    lastTick_ = Time::Now();
    if (!gameView) return;
    GameView& view = Instantiate(*gameView, &object());
    shownGame_ = view.object();
    view.OpenView(game->viewable);
}

void Main::EndGame() {
    if (shownGame_) shownGame_->Destroy();
    if (context) context->Dispose();
    game.reset();
}

void Main::OnHostFrame() {
    const double now = Time::Now();
    const double sinceLastFrame = now - std::exchange(lastFrame_, now);
    if (!game || timeHandler->isSyncing) {
        // The time spent synchronising is applied in one step afterwards, but ticks deferred before it are still due.
        lastTick_ += sinceLastFrame;
        return;
    }
    const double step = 1.0 / game->config().tps;
    const Platform::Clock& clock = Stage::Current().host().clock;
    const double deadline = clock.Seconds() + kTickingSeconds;
    int ticks = 0;
    for (; now > lastTick_ + step && ticks < kMostTicksPerFrame; ++ticks) {
        if (ticks >= kTicksAtAnyCost && clock.Seconds() > deadline) break;
        lastTick_ += step;
        game->Tick();
        onTick.Raise();
    }
    // Past the cap the backlog is dropped; below it, what the deadline deferred runs in the frames that follow.
    const double kept = (kMostTicksPerFrame - ticks) * step;
    if (now > lastTick_ + std::max(kept, step)) lastTick_ = now - kept;
}

void Main::OnHostPause(bool pauseStatus) {
    if (!game) {
        if (!pauseStatus && synchronising_) Synchronise(Init());
        return;
    }
    if (!pauseStatus && pausedTime_) return Synchronise(Resume());

    if (pauseStatus && !pausedTime_) {
        pausedTime_ = timeHandler->GetNow();
        game->SaveNow(*pausedTime_);
    }
    game->signalBroker.Call(OnApplicationPauseSignal{.pauseStatus = pauseStatus});
}

Task<> Main::Resume() {
    co_await timeHandler->Sync();
    const DateTime now = timeHandler->GetNow();
    game->PassedTime(now - std::exchange(pausedTime_, std::nullopt).value_or(now));
    game->viewable->OnReturn();
    game->signalBroker.Call(OnApplicationPauseSignal{.pauseStatus = false});
}

void Main::OnHostQuit() {
    if (game) game->SaveNow(pausedTime_.value_or(timeHandler->GetNow()));
}

}  // namespace VSK
