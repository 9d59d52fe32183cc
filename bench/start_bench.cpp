/*
 * Measures how long a new process of this same program takes to start, and how much memory it then
 * holds. MeasureStart prepares the save folders, and Quickest calls RunOnce several times for
 * each. RunOnce spawns the program with kStartOption, which leads the child through main into
 * StartAndReport. The single number that the child prints does two jobs: its arrival stops the
 * clock, and its value is the resident memory.
 */
#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/folders.h"
#include "app/run.h"
#include "bench/benchmark.h"
#include "bench/garden.h"
#include "game/main/main.h"
#include "game/plant/plant.h"
#include "platform/desktop_host.h"
#include "platform/gpu.h"
#include "platform/preference_store.h"
#include "tests/support/scratch_folder.h"
#include "utility/extensions.h"

namespace Bench {

namespace {

constexpr int kRepeats = 5;
constexpr int kFewerStored = 1'000;
constexpr int kMoreStored = 4'000;

struct Start {
    // Infinity lets the first real run replace this in Quickest.
    double milliseconds = std::numeric_limits<double>::infinity();
    double megabytes = 0;
};

void ReportMemory() {
    fmt::print("{}\n", ResidentMegabytes());
    // Standard output is a pipe here and so fully buffered. Without the flush the number would
    // leave only when the child exits, and the parent would time the shutdown too.
    std::fflush(stdout);
}

Start RunOnce(std::string dataFolder) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // This link names the running program itself, so the child is the same build wherever it was
    // started from.
    std::string program = "/proc/self/exe";
    std::string option(kStartOption);
    const std::array<char*, 4> arguments{program.data(), option.data(), dataFolder.data(), nullptr};

    pid_t child = 0;
    std::array<char, 64> answer{};
    ssize_t length = 0;
    const double milliseconds = MillisecondsOnce([&] {
        const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
        // The parent gives up its own writing end before it reads. Otherwise a child that died
        // without an answer would leave the read waiting for ever.
        close(ends[1]);
        // The read blocks until the child flushes its number, so the time covers the start but not
        // the exit. One byte is left over, and as the array starts zeroed, the text for std::stod
        // is always terminated.
        if (!error) length = read(ends[0], answer.data(), answer.size() - 1);
    });
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    // Reaps the child and waits out its shutdown, so that it does not overlap with the next run.
    if (child) waitpid(child, nullptr, 0);
    // The length is 0 if the spawn failed or the child closed the pipe without an answer, and
    // negative if the read failed.
    if (length <= 0) throw std::runtime_error("The game did not start");
    return {milliseconds, std::stod(answer.data())};
}

// Other load on the machine can only slow a start down, so the least of five is the steadiest
// figure. The memory comes from that same run and is not a minimum of its own.
Start Quickest(const std::string& dataFolder) {
    Start quickest;
    for (int i = 0; i < kRepeats; ++i) {
        const Start start = RunOnce(dataFolder);
        if (start.milliseconds < quickest.milliseconds) quickest = start;
    }
    return quickest;
}

}  // namespace

void StartAndReport(const std::string& dataFolder) {
    // With neither an X11 nor a Wayland display announced, the window is made offscreen. Both
    // branches below use the same options, so their figures can be subtracted.
    const Platform::Window::Options options{.size = {{540, 960}},
                                            .offscreen = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")};
    if (dataFolder.empty()) {
        const Platform::Window window(options);
        window.gpu().Present();
        return ReportMemory();
    }

    Platform::DesktopHost desktop(dataFolder, options);
    Engine::Stage stage(desktop.host(), {App::DefaultContentFolder(), App::BakedFolder()});
    App::LoadGame(stage);
    const auto& main = *stage.scene().FindComponent<VSK::Main>();
    while (!main.game) stage.Frame();
    // The desktop and the stage are still alive here, so their memory is counted.
    ReportMemory();
}

namespace {

/// A full garden whose save has so many more buildings in storage, of four kinds, as a tester may write them: a key
/// and an id each, and nothing else.
void FillWithStoredBuildings(const std::filesystem::path& folder, int count) {
    std::vector<std::string> kinds;
    {
        // The garden lives only in this block and is gone before its folder is opened as a plain
        // store below.
        Garden garden(folder);
        garden.Fill();
        for (const VSK::Plant* plant : garden.world().GetEntities<VSK::Plant>()) {
            if (kinds.size() < 4) Extensions::AddContains(kinds, plant->config().key());
        }
    }
    Platform::PreferenceStore store(folder);
    auto save = nlohmann::ordered_json::parse(store.GetString("maingame"));
    auto& entities = save["worlds"].begin().value()["entities"];
    int id = 0;
    // New ids go on from the highest one in use: if that is 57, the first stored building gets 58.
    for (const auto& entity : entities) id = std::max(id, entity["id"].get<int>());
    // The kinds take turns, so with four of them 4,000 buildings are 1,000 of each.
    for (int i = 0; i < count; ++i) entities.push_back({{"key", kinds[i % kinds.size()]}, {"id", ++id}});
    store.SetString("maingame", save.dump());
}

}  // namespace

Figures MeasureStart() {
    const ScratchFolder folder;
    Garden(folder.path).Fill();
    const Start bare = Quickest("");
    const Start garden = Quickest(folder.path);

    const ScratchFolder fewer;
    const ScratchFolder more;
    FillWithStoredBuildings(fewer.path, kFewerStored);
    FillWithStoredBuildings(more.path, kMoreStored);
    const double fewerStart = Quickest(fewer.path).milliseconds - bare.milliseconds;
    const double moreStart = Quickest(more.path).milliseconds - bare.milliseconds;
    // The last figure tells how the cost grows. Four times the buildings should cost at most about
    // four times as much if it grows in proportion, while quadratic growth would come near 16.
    return {{"a bare window, ms", bare.milliseconds},
            {"a bare window, MB resident", bare.megabytes},
            {"more to the first frame of a full garden, ms", garden.milliseconds - bare.milliseconds, 500},
            {"more resident memory, MB", garden.megabytes - bare.megabytes, 100},
            {fmt::format("the same, with {} more buildings in storage, ms", kFewerStored), fewerStart},
            {fmt::format("the same, with {} more, ms", kMoreStored), moreStart},
            {"the second against the first, times", moreStart / fewerStart, 4.5}};
}

}  // namespace Bench
