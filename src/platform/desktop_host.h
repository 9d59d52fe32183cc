/*
 * Builds the real services in dependency order and ties them together in one Host of references.
 * Callers reach the services through host() and the window itself through window(), both valid
 * only while this object lives.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "platform/ad_sdk.h"
#include "platform/analytics_sdk.h"
#include "platform/audio_device.h"
#include "platform/host.h"
#include "platform/http_client.h"
#include "platform/launcher.h"
#include "platform/notifications.h"
#include "platform/preference_store.h"
#include "platform/window.h"

namespace Platform {

/// The real machine. Throws an Error when the folder cannot be used or there is no display.
class DesktopHost {
public:
    DesktopHost(const std::filesystem::path& dataFolder, const Window::Options& windowOptions)
        : prefs_(dataFolder), window_(windowOptions) {}

    Host& host() { return host_; }
    Window& window() { return window_; }

private:
    PreferenceStore prefs_;
    Window window_;
    SystemClock clock_;
    std::unique_ptr<AudioDevice> audio_ = OpenAudioDevice();
    HttpClient http_;
    ProcessLauncher launcher_;
    Notifications notifications_{clock_, launcher_};
    DesktopAdSdk adSdk_;
    LoggingAnalyticsSdk analyticsSdk_;
    // Must stay the last member: it binds references to the members above, and window_.gpu() and
    // *audio_ need them already constructed.
    Host host_{clock_, window_.gpu(),  window_,   *audio_, prefs_,
               http_,  notifications_, launcher_, adSdk_,  analyticsSdk_};
};

}  // namespace Platform
