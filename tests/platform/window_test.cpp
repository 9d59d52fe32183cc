/*
 * Feeds made-up SDL events, real signals and a missing display to a window, and checks the input
 * events or the error that come out. The fixture's window is offscreen and 200 by 400, sizes that
 * the expected positions are worked out from. A test pushes an event and drains the queue, so the
 * last answer belongs to that event as long as nothing was left over.
 */
#include "platform/window.h"

#include <csignal>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/error.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

class WindowTest : public testing::Test {
protected:
    // The window is a member and thus already built here; draining drops events that its creation
    // caused.
    WindowTest() { Drain(); }

    /// Polls as a frame does, until nothing is left, and answers the last event.
    std::optional<InputEvent> Drain() {
        std::optional<InputEvent> last;
        while (auto event = window.PollEvent()) last = event;
        return last;
    }

    std::optional<InputEvent> Send(SDL_Event event) {
        SDL_PushEvent(&event);
        return Drain();
    }

    template <class Expected>
    Expected Touch(Uint32 type, SDL_FingerID finger) {
        // SDL gives touches as parts of the window: 0.5 of 200 is 100 across, and 0.25 of 400 is
        // 100 from the top, so 300 from the bottom. A missing or different event throws and fails
        // the test.
        return std::get<Expected>(Send({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}}).value());
    }

    std::optional<InputEvent> Change(Uint8 change) {
        return Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }

    Window window{{.size = glm::ivec2(200, 400), .offscreen = true}};
};

TEST_F(WindowTest, PointersAreMeasuredFromTheBottomLeftAndFingersKeepTheirIds) {
    const auto click = std::get<PointerDown>(
        Send({.button =
                  {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 100}})
            .value());
    EXPECT_EQ(click.position, glm::vec2(50, 300));

    const auto first = Touch<PointerDown>(SDL_FINGERDOWN, 900);
    const auto second = Touch<PointerDown>(SDL_FINGERDOWN, 0);
    EXPECT_EQ(first.position, glm::vec2(100, 300));
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(Touch<PointerUp>(SDL_FINGERUP, 900).id, first.id);
    EXPECT_EQ(Touch<PointerMove>(SDL_FINGERMOTION, 0).id, second.id);
    // Finger 900 has been lifted, so its id is free again for the next new finger.
    EXPECT_EQ(Touch<PointerDown>(SDL_FINGERDOWN, 901).id, first.id);
}

TEST_F(WindowTest, PauseAndResumeAlternate) {
    EXPECT_FALSE(Change(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(std::holds_alternative<Pause>(Change(SDL_WINDOWEVENT_MINIMIZED).value()));
    // Already paused by the minimizing, so hiding brings no second Pause.
    EXPECT_FALSE(Change(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(std::holds_alternative<Resume>(Change(SDL_WINDOWEVENT_RESTORED).value()));
}

TEST_F(WindowTest, SignalsEndAWaitAndComeAsQuit) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const std::jthread sender([signal] {
            // The delay gives the wait time to begin. Were the signal not to end it, the test
            // would hang for ten minutes.
            std::this_thread::sleep_for(20ms);
            kill(getpid(), signal);
        });
        window.WaitForEvent(10min);
        EXPECT_TRUE(std::holds_alternative<Quit>(Drain().value()));
    }
}

TEST(WindowDeathTest, NoDisplayIsOneLine) {
    // This style runs the test binary afresh for the child, so threads and SDL state of earlier
    // tests do not reach it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        try {
            const Window window({});
        } catch (const Error& error) {
            std::fputs(error.what(), stderr);
            // Leaves without running exit handlers, which could add to the one line expected.
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(1), "^Cannot open a window: there is no display$");
}

}  // namespace
}  // namespace Platform
