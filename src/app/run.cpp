/*
 * Builds the desktop, the stage and the game from the options, and then drives them until the
 * player quits. Each pass of the loop first empties the event queue, which can change whether the
 * stage is paused, and then either plays one frame or sleeps for a while.
 */
#include "app/run.h"

#include "app/folders.h"
#include "app/options.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/scene/stage.h"
#include "game/main/main.h"
#include "overlay/overlay_service.h"
#include "platform/desktop_host.h"
#include "platform/paths.h"

namespace App {

namespace {

constexpr std::string_view kMainScene = "templates/scenes/main";
/// While paused the game wakes only this often, for the notifications that fall due.
constexpr std::chrono::seconds kPausedWake{1};

/// Answers false when the player quits.
bool HandleEvents(Platform::Window& window, Engine::Stage& stage) {
    while (const auto event = window.PollEvent()) {
        // Quitting returns at once and leaves any later events unread.
        if (std::holds_alternative<Platform::Quit>(*event)) return false;
        if (std::holds_alternative<Platform::Pause>(*event)) {
            stage.SetPaused(true);
        } else if (std::holds_alternative<Platform::Resume>(*event)) {
            stage.SetPaused(false);
        } else {
            stage.Post(*event);
        }
    }
    return true;
}

}  // namespace

void LoadGame(Engine::Stage& stage) {
    // Content names its classes, so they must be known before the first file is loaded.
    RegisterTypes();
    Engine::Content& content = stage.content();
    for (const std::string& name : content.List("")) content.Load(name);
    stage.scene().Load(content.Load(kMainScene));
}

void Run(const Options& options) {
    // Declared before the stage, which uses its host, and therefore destroyed after it.
    Platform::DesktopHost desktop(options.dataFolder ? *options.dataFolder : Platform::DataFolder(),
                                  {.size = options.windowSize});
    Platform::Window& window = desktop.window();
    Engine::Stage stage(desktop.host(), {options.contentFolder, BakedFolder(), options.seed});
    LoadGame(stage);
    if (options.overlay) VSK::DebugOverlay::DebugOverlayService::Enable(stage.content());
    auto* main = stage.scene().FindComponent<VSK::Main>();
    // Set before the first frame; an empty list leaves the hosts from the content in place.
    if (main && !options.timeHosts.empty()) main->timeHosts = options.timeHosts;

    while (HandleEvents(window, stage)) {
        if (stage.paused()) {
            window.WaitForEvent(kPausedWake);
            desktop.host().notifications.Poll();
        } else {
            stage.Frame();
            // The rate is read anew after each frame, so a change takes effect at once.
            window.Pace(stage.targetFrameRate);
        }
    }
    stage.Quit();
}

}  // namespace App
