#pragma once

#include <filesystem>
#include <memory>
#include <optional>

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

/// A machine without display or sound card, on a clock that moves only when told to; for tests and measurements.
class HeadlessHost final : private Keyboard {
public:
    struct Options {
        glm::ivec2 size{540, 960};
        /// Really draws, off screen, so that frames can be read back.
        bool draws = false;
        /// Without one, the preferences stay in memory.
        std::optional<std::filesystem::path> dataFolder;
    };

    HeadlessHost() : HeadlessHost(Options{}) {}
    explicit HeadlessHost(const Options& options)
        : prefs(options.dataFolder ? PreferenceStore(*options.dataFolder) : PreferenceStore()),
          nullGpu(options.size),
          window_(options.draws ? std::make_unique<Window>(Window::Options{.size = options.size, .offscreen = true})
                                : nullptr) {}

    Host& host() { return host_; }

    ManualClock clock;
    PreferenceStore prefs;
    NullGpu nullGpu;  ///< In use unless it really draws.
    RecordingAudioDevice audio{clock};
    HttpClient http{HttpClient::Reach::ThisMachine};
    RecordingLauncher launcher;
    Notifications notifications{clock, launcher};
    DesktopAdSdk adSdk;
    LoggingAnalyticsSdk analyticsSdk;
    bool textInput = false;

private:
    void SetTextInput(bool on) override { textInput = on; }

    std::unique_ptr<Window> window_;
    Host host_{
        clock,       window_ ? window_->gpu() : nullGpu, *this, audio, prefs, http, notifications, launcher, adSdk,
        analyticsSdk};
};

}  // namespace Platform
