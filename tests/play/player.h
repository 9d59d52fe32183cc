#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "platform/input.h"

class LogRecorder;

namespace Engine {
class SceneObject;
class Stage;
}  // namespace Engine

namespace Platform {
class HeadlessHost;
}

/// Plays the real scene on a simulated clock, with nothing but what a player has: fingers, keys and eyes. What a player
/// could not do throws Stuck, which ends the journey and says what was in the way. An error in the log fails the test.
class Player {
public:
    struct Stuck : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// An object, or its name, or a path such as "ShopPage/Buy" of which each name lies somewhere below the one before.
    /// A "#suffix" of an object's name may be left out. Of several of that name, the first that can be reached is
    /// meant.
    struct Target {
        Target(const char* name) : path(name) {}
        Target(std::string name) : path(std::move(name)) {}
        Target(Engine::SceneObject& given) : object(&given) {}

        std::string path;
        Engine::SceneObject* object = nullptr;
    };

    struct Options {
        std::string scene = "templates/scenes/main";
        Engine::Vec2i size{540, 960};
        /// Off, there are no screenshots, but the window can be resized.
        bool draws = true;
        std::uint64_t seed = 1;
        /// Runs before the scene is loaded, at every start: for preferences, the clock, or content of the test's own.
        std::function<void(Engine::Stage&)> prepare;
        bool guidance = false;  ///< Whether the main scene has its start cutscene and its tutorials.
    };

    enum class Exit { Quit, Kill };

    Player() : Player(Options{}) {}
    explicit Player(Options options);
    ~Player();

    Engine::Stage& stage() const { return *stage_; }
    Platform::HeadlessHost& host() const { return *host_; }
    LogRecorder& log() const { return *log_; }

    /// Long waits run in coarser frames.
    void Wait(double seconds);
    void WaitFrames(int count = 1);
    void WaitUntil(const std::function<bool()>& condition, double longestSeconds = 60);

    // Each of these first scrolls its target into view, and gives it a moment to arrive if a transition is under way.
    void Tap(const Target& target);
    void Hold(const Target& target, double seconds);
    /// The distance is in screen pixels, with y up. The finger rests before it lifts, unless it flicks.
    void Drag(const Target& target, Engine::Vec2 distance, double seconds = 0.3);
    void DragTo(const Target& target, const Target& destination, double seconds = 0.3);
    void Flick(const Target& target, Engine::Vec2 distance);
    /// Two fingers end `factor` times as far apart as they began.
    void Pinch(const Target& target, float factor);
    void Wheel(const Target& target, float steps);

    /// A finger on each, all landing in one frame and lifting in one frame; a target may be named twice.
    void TapTogether(const std::vector<Target>& targets);

    /// Whatever is there.
    void TapAt(Engine::Vec2 screenPoint);
    void DragAt(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.3);
    /// Single steps of a gesture; each runs one frame.
    void FingerDown(Engine::Vec2 screenPoint, int finger = 0);
    void FingerMove(Engine::Vec2 screenPoint, int finger = 0);
    void FingerUp(Engine::Vec2 screenPoint, int finger = 0);

    void PressKey(Platform::Key key);
    /// Into the text field that has the focus.
    void Type(std::string_view text);

    /// An active object if there is one of that name, else an inactive one.
    Engine::SceneObject& Find(const Target& target) const;
    /// The middle of it on screen, in pixels.
    Engine::Vec2 PlaceOf(const Target& target) const;
    /// Active, on screen, and neither faded out nor clipped away; it may lie behind something else.
    bool IsVisible(const Target& target) const;
    /// Whether a tap would reach it now, without scrolling.
    bool CanTap(const Target& target) const;
    /// Without colour tags.
    std::vector<std::string> VisibleTexts() const;
    /// Whether any visible label holds this text.
    bool Sees(std::string_view text) const;
    /// Of the first label at or below the target.
    std::string TextOf(const Target& target) const;

    /// Writes build/screens/<name>.png. A visible label that overflows its rectangle fails the test.
    void Screenshot(std::string_view name);

    void Pause();
    void Resume(double secondsAway = 0);
    /// Ends the game and starts it again with the same preferences.
    void Restart(double secondsAway = 0, Exit exit = Exit::Quit);

private:
    void Start();
    void RunFrame(double seconds);
    /// A point at which a finger reaches the target.
    Engine::Vec2 Reach(const Target& target);
    bool ScrollTowards(Engine::SceneObject& object);
    void Slide(Engine::Vec2 from, Engine::Vec2 to, double seconds);

    Options options_;
    std::unique_ptr<LogRecorder> log_;
    std::unique_ptr<Platform::HeadlessHost> host_;
    std::unique_ptr<Engine::Stage> stage_;
};
