#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/options.h"
#include "app/run.h"
#include "platform/log.h"
#include "platform/quit_signals.h"

int main(int argc, char** argv) {
    // A save that passes a limit on the size of files is then reported like any full disk, and play goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // First of all, so that a quit asked for while the game starts waits for the window to take it.
        Platform::QuitSignals::Catch();
        const auto parsed = App::ParseOptions(argc, argv);
        if (const auto* exit = std::get_if<App::Exit>(&parsed)) return exit->status;
        App::Run(std::get<App::Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "steepwood: {}\n", Platform::Log::Printable(error.what()));
        return EXIT_FAILURE;
    }
}
