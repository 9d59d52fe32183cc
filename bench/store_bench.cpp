/*
 * Compares the worst frame of a full garden that saves in every frame, first with the store free
 * and then while another program holds its database. Only the second has a limit.
 */
#include <algorithm>

#include "bench/benchmark.h"
#include "bench/garden.h"
#include "tests/support/other_program.h"
#include "tests/support/scratch_folder.h"

namespace Bench {

namespace {

/// Ten seconds of play, with a save asked for in every frame.
constexpr int kFrames = 600;

double WorstFrameWithSaves(Garden& garden) {
    double worst = 0;
    for (int i = 0; i < kFrames; ++i) {
        garden.game().Save();
        // Only the frame is timed, not the call to Save before it. The maximum is kept because an
        // average would hide a single long frame.
        worst = std::max(worst, MillisecondsOnce([&] { garden.Frame(); }));
    }
    return worst;
}

}  // namespace

Figures MeasureStore() {
    const ScratchFolder folder;
    Garden garden(folder.path);
    garden.Fill();
    garden.Wait(10);
    OtherProgram shell(folder.path / "prefs.sqlite3");

    const double free = WorstFrameWithSaves(garden);
    shell.Hold();
    const double held = WorstFrameWithSaves(garden);
    shell.Release();
    garden.Frame();

    return {
        {"worst frame, each asking for a save, ms", free},
        {"the same, while another program holds the store, ms", held, 16},
    };
}

}  // namespace Bench
