#include "platform/quit_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/desktop/sdl.h"
#include "platform/error.h"

namespace Platform {

namespace {

std::atomic<bool> requested{false};
/// The handler writes a byte, and the watcher wakes; nothing else is safe to do inside a handler.
int wakeUp[2] = {-1, -1};

struct Forwarding {
    std::mutex mutex;
    std::function<void()> onQuit;

    /// With the mutex held.
    void PassOn() const {
        if (onQuit && requested.exchange(false)) onQuit();
    }
};

Forwarding& TheForwarding() {
    static Forwarding forwarding;
    return forwarding;
}

void OnQuitSignal(int) {
    const int interrupted = errno;
    requested.store(true);
    const char byte = 0;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const auto written = write(wakeUp[1], &byte, 1);
    errno = interrupted;
}

void Watch() {
    for (char byte = 0;;) {
        const auto got = read(wakeUp[0], &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        const std::scoped_lock lock(TheForwarding().mutex);
        TheForwarding().PassOn();
    }
}

void Install() {
    if (pipe2(wakeUp, O_CLOEXEC) != 0 || fcntl(wakeUp[1], F_SETFL, O_NONBLOCK) != 0) {
        throw Error(fmt::format("Cannot watch for signals: {}", std::strerror(errno)));
    }
    // SDL would put its own handler in place of this one, but only where the signal had its default action.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::thread(Watch).detach();

    struct sigaction action{};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigset_t quits;
    sigemptyset(&quits);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
        sigaddset(&quits, signal);
    }
    pthread_sigmask(SIG_UNBLOCK, &quits, nullptr);
}

}  // namespace

void QuitSignals::Catch() {
    static std::once_flag installed;
    std::call_once(installed, Install);
}

void QuitSignals::Forward(std::function<void()> onQuit) {
    const std::scoped_lock lock(TheForwarding().mutex);
    TheForwarding().onQuit = std::move(onQuit);
    TheForwarding().PassOn();
}

}  // namespace Platform
