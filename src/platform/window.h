#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/gpu.h"
#include "platform/input.h"

namespace Platform {

/// The game's window and its input. Closing it, SIGINT and SIGTERM all come as Quit, even one that came before it
/// opened.
class Window final : public Keyboard {
public:
    struct Options {
        std::string title = "Steepwood";
        /// By default, the largest 9:16 that fits the screen with room to spare.
        std::optional<glm::ivec2> size;
        /// Draws without a display, for tests.
        bool offscreen = false;
    };

    /// Throws an Error when there is no display.
    explicit Window(const Options& options);
    ~Window() override;

    Gpu& gpu() const;
    void SetIcon(const Image& icon);
    void SetTextInput(bool on) override;

    std::optional<InputEvent> PollEvent();
    /// Sleeps until there may be an event, or the time is over.
    void WaitForEvent(std::chrono::milliseconds longest);
    /// Sleeps out the rest of the frame, where vsync has not; 0 frames a second means no limit.
    void Pace(int framesPerSecond);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace Platform
