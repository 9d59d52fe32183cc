#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "platform/input.h"

namespace Platform {
struct Host;
}

namespace Engine {

class Content;

/// A part of the engine that lives as long as the stage and takes its turns in the frame.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Before the hooks, with what the player did since the last frame.
    virtual void Input(std::span<const Platform::InputEvent> /*events*/) {}
    /// Between the frame hooks and the late-frame hooks.
    virtual void Animate() {}
    virtual void Layout() {}
    virtual void Draw() {}
    virtual void Pause(bool /*paused*/) {}
};

/// One run of the engine: a scene, its content and the systems, on a platform. One stage exists at a time.
class Stage {
public:
    struct Options {
        std::filesystem::path contentFolder;
        std::filesystem::path bakedFolder;
        std::uint64_t seed = 0;
    };

    Stage(Platform::Host& host, Options options);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& Current() { return *current_; }

    Platform::Host& host() const { return host_; }
    const Options& options() const { return options_; }
    Scene& scene() { return scene_; }
    Content& content() const { return *content_; }
    Random& random() { return random_; }

    /// Within each turn of the frame, systems run in the order they were added.
    template <std::derived_from<System> T, class... Args>
    T& AddSystem(Args&&... args) {
        return static_cast<T&>(*systems_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <std::derived_from<System> T>
    T& GetSystem() const {
        return static_cast<T&>(SystemOf(typeid(T)));
    }

    /// Queues input for the next frame.
    void Post(const Platform::InputEvent& event) { input_.push_back(event); }

    /// Runs one frame, as long as the platform's clock says has passed. Does nothing while paused.
    void Frame();

    bool paused() const { return paused_; }
    /// Pausing flushes the preferences. It and Quit let what they write wait a bounded time for another program that
    /// holds the preferences, where a frame would not wait at all.
    void SetPaused(bool paused);
    /// Tells the components of an orderly quit, and flushes the preferences.
    void Quit();

    /// For a task that no object or scope owns.
    TaskHandle StartTask(Task<> task) { return tasks_.Start(std::move(task)); }

    /// Frames per second; 0 leaves the pace to the display.
    int targetFrameRate = 0;

private:
    System& SystemOf(const std::type_info& id) const;
    void RunFixedSteps();

    static inline Stage* current_ = nullptr;

    Scheduler scheduler_;
    Platform::Host& host_;
    Options options_;
    Random random_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unique_ptr<Content> content_;
    Scene scene_;
    TaskOwner tasks_;
    std::vector<Platform::InputEvent> input_;
    double lastClockReading_ = 0;
    double lastFixedStep_ = 0;
    bool paused_ = false;
};

/// The one seeded source of chance.
inline Random& Chance() {
    return Stage::Current().random();
}

}  // namespace Engine
