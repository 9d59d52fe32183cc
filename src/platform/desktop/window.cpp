/*
 * Opens a window with a renderer through SDL and turns SDL's events into InputEvents. Constructing
 * Native sets the hints, starts SDL, opens the window and makes the renderer, in that order.
 * PollEvent takes events from SDL's queue and hands them to Native's Translate overloads, which
 * give positions in pixels from the bottom left and drop what has no counterpart. Quit signals
 * join the same queue through QuitForwarding. WaitForEvent and Pace hold the caller back between
 * frames.
 */
#include "platform/window.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/desktop/sdl_gpu.h"
#include "platform/error.h"
#include "platform/quit_signals.h"

namespace Platform {

namespace {

constexpr float kShareOfScreen = 0.9f;
constexpr glm::ivec2 kSmallestWindow{180, 320};

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

constexpr const char* kNoDisplay = "Cannot open a window: there is no display";

// A driver named in the hint counts as a display, and SDL reads that hint from the environment
// too.
bool MayHaveDisplay() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

// Called while Native initialises its first member, so all of this is done before SDL starts. The
// flags returned are what SdlSubsystem then starts.
Uint32 VideoWithHints(bool offscreen) {
    // Asked first, because SDL's search for a display makes other libraries print complaints of their own.
    if (!offscreen && !MayHaveDisplay()) throw Error(kNoDisplay);
    // Without these two, SDL would report a finger a second time as a mouse, and could report the
    // mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override priority wins over a driver named in the environment, which a plain SDL_SetHint
    // would not.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Before SDL starts, so that it leaves the signals to us.
    QuitSignals::Catch();
    return SDL_INIT_VIDEO;
}

SDL_Window* OpenWindow(const SdlSubsystem& video, const Window::Options& options) {
    if (!video) throw Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    // With no display SDL falls back to a driver that shows nothing, which is of use only when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw Error(kNoDisplay);
    }

    // Stands in when SDL cannot tell the bounds of the display.
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The largest 9 by 16 shape that fits, scaled down: on 1920x1080 the smaller of 213 and 67 is
    // 67, nine tenths of it is 60, and the window is 540x960.
    const auto unit = static_cast<int>(kShareOfScreen * static_cast<float>(std::min(screen.w / 9, screen.h / 16)));
    const glm::ivec2 size = options.size.value_or(glm::ivec2(9, 16) * unit);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    // A size asked for below the usual minimum lowers that minimum: 100x400 gives 100x320.
    const glm::ivec2 smallest = glm::min(size, kSmallestWindow);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    SDL_StopTextInput();
    return window;
}

}  // namespace

/// Turns the requests of SIGINT and SIGTERM into SDL's quit events while it lives.
class QuitForwarding {
public:
    QuitForwarding() {
        // Runs on the thread that watches for signals, or right here if a signal came before the
        // window. SDL allows events to be pushed from other threads.
        QuitSignals::Forward([] {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
    }
    QuitForwarding(const QuitForwarding&) = delete;
    QuitForwarding& operator=(const QuitForwarding&) = delete;
    // Forward waits for the mutex that is held while the callback runs, so no call is under way
    // once this returns. A later signal stays noted for the next Forward.
    ~QuitForwarding() { QuitSignals::Forward(nullptr); }
};

struct Window::Native {
    explicit Native(const Options& options)
        : video(VideoWithHints(options.offscreen)),
          window(OpenWindow(video, options)),
          gpu(*window, !options.offscreen) {}

    /// From a fraction of the window, measured from its top left.
    glm::vec2 ToPixels(glm::vec2 fraction) const {
        // Turns y upside down, so that it grows upwards: in 400x800 pixels the fraction (0.25,
        // 0.25) becomes (100, 600).
        return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(gpu.size());
    }

    // SDL gives the mouse in window units, which on a dense display are larger than pixels, hence
    // the way through a fraction. Right and middle have ids of their own, so buttons held together
    // stay separate pointers; other values of button count as the left.
    Pointer MouseAt(int x, int y, int button) const {
        glm::ivec2 points{1};
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        const glm::vec2 position = ToPixels(glm::vec2(x, y) / glm::vec2(points));
        if (button == SDL_BUTTON_RIGHT) return {Pointer::kMouseId - 1, PointerKind::RightMouse, position};
        if (button == SDL_BUTTON_MIDDLE) return {Pointer::kMouseId - 2, PointerKind::MiddleMouse, position};
        return {Pointer::kMouseId, PointerKind::LeftMouse, position};
    }

    /// A finger takes the lowest id that is free.
    Pointer Finger(const SDL_TouchFingerEvent& touch) {
        // The finger's own slot is looked for first, so that it keeps its id while it moves. If
        // fingers 0 and 1 are down and 0 lifts, the next to land becomes 0 and the other stays 1.
        auto slot = std::ranges::find(fingers, touch.fingerId);
        if (slot == fingers.end()) slot = std::ranges::find_if(fingers, [](auto finger) { return !finger; });
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = touch.type == SDL_FINGERUP ? std::nullopt : std::optional(touch.fingerId);
        // On lifting, the slot is already empty, but its index still names the finger that left.
        return {static_cast<int>(slot - fingers.begin()), PointerKind::Touch, ToPixels({touch.x, touch.y})};
    }

    // Gives an event only when the state changes, so a window that is both minimized and hidden
    // pauses once.
    std::optional<InputEvent> SetPaused(bool pause) {
        if (std::exchange(paused, pause) == pause) return std::nullopt;
        return pause ? InputEvent(Pause{}) : InputEvent(Resume{});
    }

    std::optional<InputEvent> Translate(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Asks the renderer, since the event's own numbers are in window units and not in
                // pixels.
                return Resize{gpu.size()};
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED:
                return SetPaused(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                return SetPaused(false);
            default:
                return std::nullopt;
        }
    }

    std::optional<InputEvent> Translate(const SDL_MouseButtonEvent& event) const {
        // Side buttons are numbered above the right one, and MouseAt would take them for the left.
        if (event.button > SDL_BUTTON_RIGHT) return std::nullopt;
        const Pointer pointer = MouseAt(event.x, event.y, event.button);
        return event.state == SDL_PRESSED ? InputEvent(PointerDown{pointer}) : InputEvent(PointerUp{pointer});
    }

    static std::optional<InputEvent> Translate(const SDL_KeyboardEvent& event) {
        // Keys that KeyOf does not know are dropped here; typed characters arrive as SDL_TEXTINPUT
        // instead.
        const auto key = KeyOf(event.keysym.sym);
        if (!key) return std::nullopt;
        return event.state == SDL_PRESSED ? InputEvent(KeyDown{*key, event.repeat != 0}) : InputEvent(KeyUp{*key});
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                return Quit{};
            case SDL_APP_WILLENTERBACKGROUND:
                return SetPaused(true);
            case SDL_APP_DIDENTERFOREGROUND:
                return SetPaused(false);
            case SDL_WINDOWEVENT:
                return Translate(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return Translate(event.button);
            case SDL_MOUSEMOTION: {
                // The state is a mask of the buttons held. A move carries the right button's id
                // only if that button alone is down, and otherwise the id of the left.
                const bool rightOnly = event.motion.state == SDL_BUTTON_RMASK;
                return PointerMove{MouseAt(event.motion.x, event.motion.y, rightOnly ? SDL_BUTTON_RIGHT : 0)};
            }
            case SDL_MOUSEWHEEL:
                return Wheel{{event.wheel.preciseX, event.wheel.preciseY},
                             MouseAt(event.wheel.mouseX, event.wheel.mouseY, 0).position};
            case SDL_FINGERDOWN:
                return PointerDown{Finger(event.tfinger)};
            case SDL_FINGERMOTION:
                return PointerMove{Finger(event.tfinger)};
            case SDL_FINGERUP:
                return PointerUp{Finger(event.tfinger)};
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return Translate(event.key);
            case SDL_TEXTINPUT:
                return TextInput{event.text.text};
            default:
                return std::nullopt;
        }
    }

    // The order of these members matters: each needs the ones before it when it is made, and they
    // are destroyed in reverse, the renderer before its window and the window before SDL stops.
    SdlSubsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    SdlGpu gpu;
    QuitForwarding quitSignals;  ///< After the rest, so that a quit that waits for the window finds its events ready.
    // The index is the pointer's id. Slots are emptied and not erased, which would renumber the
    // fingers still down.
    std::vector<std::optional<SDL_FingerID>> fingers;
    // Starts at the clock's epoch, far in the past, so the first Pace does not wait.
    std::chrono::steady_clock::time_point frameDue;
    bool paused = false;
};

Window::Window(const Options& options) : native_(std::make_unique<Native>(options)) {}

// Defined here, where Native is a complete type, as its unique_ptr needs for deleting it.
Window::~Window() = default;

Gpu& Window::gpu() const {
    return native_->gpu;
}

void Window::SetIcon(const Image& icon) {
    // SDL converts the icon into a surface of its own, so the temporary one may go at the end of
    // this line.
    SDL_SetWindowIcon(native_->window.get(), SurfaceOver(icon).get());
}

void Window::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Passes over events without a translation, so that nullopt means the queue is empty and a caller
// can loop until then.
std::optional<InputEvent> Window::PollEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = native_->Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::WaitForEvent(std::chrono::milliseconds longest) {
    // With null the event stays in the queue for PollEvent. The wait can also end for an event
    // that PollEvent then drops.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::Pace(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    // A frame that came late is not made up for, so that a stall is not followed by a rush.
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // At 50 frames per second a frame is 20 ms. On time, the due moment moves on by 20 ms. After a
    // stall of 100 ms it becomes 10 ms ago, so this frame starts at once and at most half a frame
    // is caught up.
    native_->frameDue = std::max(native_->frameDue + frame, std::chrono::steady_clock::now() - frame / 2);
    std::this_thread::sleep_until(native_->frameDue);
}

}  // namespace Platform
