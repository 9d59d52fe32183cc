#pragma once

namespace Platform {

class AdSdk;
class AnalyticsSdk;
class AudioDevice;
class Clock;
class Gpu;
class HttpClient;
class Keyboard;
class Launcher;
class Notifications;
class PreferenceStore;

/// Everything the game can ask of the machine it runs on.
struct Host {
    Clock& clock;
    Gpu& gpu;
    Keyboard& keyboard;
    AudioDevice& audio;
    PreferenceStore& prefs;
    HttpClient& http;
    Notifications& notifications;
    Launcher& launcher;
    AdSdk& adSdk;
    AnalyticsSdk& analyticsSdk;

    /// Delivers what has arrived since the last frame.
    void Poll();
};

}  // namespace Platform
