/*
 * Measures the whole game with a full garden: its frames, their allocations, its ticks, a long
 * absence and the first opening of each page in a list. One garden, filled, zoomed out and run
 * until it has settled, serves the measurements in MeasureGame's inner block, which leave their
 * changes to the next. The page openings come after that block and build games of their own. The
 * results are gathered in a single list of figures, some with a limit.
 */
#include <algorithm>
#include <array>

#include "bench/benchmark.h"
#include "bench/garden.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/buildee/buildee.h"
#include "game/home/home_page.h"
#include "game/main/game_viewable.h"
#include "game/save/game_data.h"
#include "game/tea/tea.h"
#include "tests/support/scratch_folder.h"

namespace Bench {

using namespace VSK;

namespace {

// One minute of game time, at the garden's 60 frames a second.
constexpr int kFrames = 3600;
constexpr int kRepeats = 5;
constexpr std::array kPageButtons = {"OpenCraft",         "OpenLab",   "OpenTeaBook", "OpenShop",
                                     "OpenDailyMissions", "OpenBoost", "OpenSettings"};

void ZoomOut(Garden& garden) {
    for (int i = 0; i < 100; ++i) {
        // The pointer is held near the middle of the garden's window of 1080 by 1920. A frame
        // follows each turn of the wheel, so they arrive one by one.
        garden.stage().Post(Platform::Wheel{.delta = {0, -1}, .position = {540, 900}});
        garden.Frame();
    }
    garden.Wait(2);
}

void GoHome(Garden& garden) {
    const GameViewable& screen = *garden.game().viewable;
    while (!screen.IsHomeOnTop()) screen.navigator->Pop();
    garden.Wait(1);
}

// Serves as a fingerprint of the screen: if two of these are equal, no label has changed. The line
// break keeps "1" and "23" apart from "12" and "3".
std::string AllText(Garden& garden) {
    std::string text;
    for (const Label* label : garden.stage().scene().FindComponents<Label>()) text += label->text() + '\n';
    return text;
}

void MeasureFrames(Garden& garden, Figures& figures) {
    std::vector<double> times(kFrames);
    for (double& time : times) time = MillisecondsOnce([&] { garden.Frame(); });
    std::ranges::sort(times);
    figures.push_back({"frame, median, ms", times[kFrames / 2], 0.5});
    // In ascending order this is index 3,564 of 3,600, so 35 frames were as slow or slower.
    figures.push_back({"frame, 99th percentile, ms", times[kFrames * 99 / 100], 2});
    figures.push_back({"draw calls", static_cast<double>(RenderSystem::Current().drawCalls()), 30});
}

/// A cup's save is written by the tick after the one that made it, so that frame is counted apart.
void MeasureAllocations(Garden& garden, Figures& figures) {
    // Needs a cup on the shelf, since back() of an empty list is undefined; the long wait in
    // MeasureGame comes before this.
    const auto onScreen = [&] { return std::pair(garden.world().teas.value().back(), AllText(garden)); };
    const auto lastSave = [&] { return garden.game().dataLoader->data.time; };
    double quietFrames = 0;
    double whileQuiet = 0;
    double whileSaving = 0;
    for (int i = 0; i < kFrames; ++i) {
        // Reading the labels allocates memory itself, so the screen is read before the counter,
        // and the difference is taken straight after the frame, before the screen is read again.
        const auto shown = onScreen();
        const auto saved = lastSave();
        const std::size_t before = AllocationCount();
        garden.Frame();
        const auto made = static_cast<double>(AllocationCount() - before);
        if (lastSave() != saved) {
            // Replaced and not added up, so the figure is that of the last frame that saved. A
            // frame that changed the cup or the text but saved nothing enters neither count.
            whileSaving = made;
        } else if (onScreen() == shown) {
            ++quietFrames;
            whileQuiet += made;
        }
    }
    figures.push_back({"frames without a new cup, its save or new text", quietFrames});
    figures.push_back({"heap allocations in all of those", whileQuiet, 0});
    figures.push_back({"heap allocations in a frame that saves", whileSaving});
}

/// The first opening is the dearest, since it makes the views, so each try is in a game of its own.
double MeasureOpening(std::string_view buttonName) {
    double quickest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kRepeats; ++i) {
        Garden garden;
        garden.Fill();
        GoHome(garden);
        const auto buttons =
            garden.stage().scene().FindComponent<HomePageView>()->object().GetComponentsInChildren<Button>();
        const auto button =
            std::ranges::find(buttons, buttonName, [](Button* each) { return std::string_view(each->object().name); });
        // Stops the run if a button has been renamed, where going on would dereference the end of
        // the list.
        if (button == buttons.end()) throw std::runtime_error(fmt::format("The home page has no '{}'", buttonName));
        // The click and the frame after it are timed together; building and filling the garden
        // stays outside.
        quickest = std::min(quickest, MillisecondsOnce([&] {
                                (*button)->onClick.Raise();
                                garden.Frame();
                            }));
    }
    return quickest;
}

double MeasureTicks(Garden& garden) {
    double quickest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kRepeats; ++i) {
        quickest = std::min(quickest, MillisecondsOnce([&] {
                                for (int tick = 0; tick < 1000; ++tick) garden.game().Tick();
                            }));
        // Lets the game run normal frames between two rounds, outside the timed part.
        garden.Wait(2);
    }
    return quickest;
}

}  // namespace

Figures MeasureGame() {
    Figures figures;
    {
        // Declared before the garden, so that it is destroyed after it and the folder outlasts the
        // game that saves there.
        const ScratchFolder folder;
        Garden garden(folder.path);
        garden.Fill();
        GoHome(garden);
        ZoomOut(garden);
        // Until the shelf is full, and every pool and buffer has its size.
        garden.Wait(300);
        figures.push_back(
            {"buildings placed, zoomed out", static_cast<double>(garden.world().GetEntities<Buildee>().size())});
        MeasureFrames(garden, figures);
        MeasureAllocations(garden, figures);
        // The frames are measured before this, because thousands of extra ticks, and the years
        // away after them, change the garden.
        figures.push_back({"1,000 ticks with their saves, ms", MeasureTicks(garden), 8});

        const auto away = [&](TimeSpan span) { return [&game = garden.game(), span] { game.PassedTime(span); }; };
        figures.push_back({"10 years away over 10 minutes away",
                           TimesAsLong(away(std::chrono::years(10)), away(std::chrono::minutes(10))), 1.2});
    }
    // With seven buttons and five tries each, this builds 35 gardens, and Fill starts each of them
    // a second time.
    for (const char* button : kPageButtons) {
        figures.push_back({fmt::format("the frame of the first {}, ms", button), MeasureOpening(button), 8});
    }
    return figures;
}

}  // namespace Bench
