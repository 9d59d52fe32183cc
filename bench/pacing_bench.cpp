/*
 * Plays the whole game once for each of ten seeds, first with the recipes known and then with them
 * guessed, and reduces the runs to figures with limits. PlayCasually does the playing and returns
 * a record of each run; everything else here only reads those records. Most and Least pick the
 * extreme seed for one measure, while SteepestStep and PlantsThatLowerIncome first boil a run's
 * purchases down to one number. The table of purchases is printed only for the runs that know the
 * recipes.
 */
#include <algorithm>
#include <functional>
#include <ranges>

#include <fmt/format.h>

#include "bench/benchmark.h"
#include "bench/casual_player.h"

namespace Bench {

namespace {

using Purchase = Playthrough::Purchase;
using Runs = std::vector<Playthrough>;

constexpr int kSeeds = 10;
constexpr double kDay = 24 * 60 * 60;
constexpr double kFewestDays = 3;
constexpr double kMostDays = 14;

// The seeds are 1 to 10 rather than random, so each call asks for the same set of runs. The result
// is never empty, which Most, Least and PrintTable rely on: the maximum of an empty range is
// undefined, and so is its front.
Runs PlayEverySeed(Recipes recipes) {
    Runs runs;
    for (int seed = 1; seed <= kSeeds; ++seed) runs.push_back(PlayCasually(seed, recipes));
    return runs;
}

// `measure` may be a member pointer, such as &Playthrough::lab, or a function of a run, because
// the transform view invokes either.
double Most(const Runs& runs, auto measure) {
    return std::ranges::max(runs | std::views::transform(measure));
}

double Least(const Runs& runs, auto measure) {
    return std::ranges::min(runs | std::views::transform(measure));
}

// Fractions of a second are cut off, and the days appear only from one full day on. For example,
// 93784.9 becomes 93784, which is 26 hours, 3 minutes and 4 seconds, and so "1d 02:03:04".
std::string FormatTime(double seconds) {
    const auto whole = static_cast<int>(seconds);
    const std::string days = seconds < kDay ? "" : fmt::format("{}d ", static_cast<int>(seconds / kDay));
    return fmt::format("{}{:02}:{:02}:{:02}", days, whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

/// The first seed's purchases, each with the earliest and the latest that any seed made it.
void PrintTable(const Runs& runs) {
    constexpr auto kRow = "  {:<26}{:>13}{:>13}{:>13}{:>10}{:>11}{:>8}\n";
    fmt::print(kRow, "bought", "game time", "earliest", "latest", "played", "coins/s", "gain");
    const std::vector<Purchase>& rows = runs.front().purchases;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // The same name can be bought more than once, so a row is matched by its rank among its
        // namesakes. For the third purchase of a name this is 2, and timeIn passes over two of
        // them in each run before it takes a time.
        const auto namesakesBefore = std::ranges::count(rows.begin(), row, row->name, &Purchase::name);
        const auto timeIn = [&](const Playthrough& run) {
            auto skipped = namesakesBefore;
            for (const Purchase& purchase : run.purchases) {
                // The name is compared first, so only namesakes use up the count.
                if (purchase.name == row->name && skipped-- == 0) return purchase.time;
            }
            // A run that never made this purchase answers with the first seed's time, which leaves
            // the earliest and the latest as the other runs set them.
            return row->time;
        };
        fmt::print(kRow, row->isRecipe ? "  recipe " + row->name : row->name, FormatTime(row->time),
                   FormatTime(Least(runs, timeIn)), FormatTime(Most(runs, timeIn)), FormatTime(row->played),
                   fmt::format("{:.3g}", row->incomeAfter),
                   fmt::format("{:+.0f}%", (row->incomeAfter / row->incomeBefore - 1) * 100));
    }
}

/// The most that a step of the roadmap lasts, against the longest one before it.
double SteepestStep(const Playthrough& run, double Purchase::* clock) {
    double steepest = 0;
    double longest = 0;
    double last = 0;
    for (const Purchase& purchase : run.purchases) {
        // `last` stays put over a recipe, so the time spent on it counts towards the next step of
        // the roadmap.
        if (purchase.isRecipe) continue;
        const double step = purchase.*clock - last;
        // The ratio is taken before `longest` grows, or it could never exceed 1. Purchases at 10,
        // 30 and 90 seconds make steps of 10, 20 and 60, with ratios of 2 and 3, so the answer is
        // 3. The first step has nothing to be compared with.
        if (longest > 0) steepest = std::max(steepest, step / longest);
        longest = std::max(longest, step);
        last = purchase.*clock;
    }
    return steepest;
}

double PlantsThatLowerIncome(const Playthrough& run) {
    // Recipes are counted as well as plants, and an income that stays the same is not counted.
    const auto lowers = [](const Purchase& purchase) { return purchase.incomeAfter < purchase.incomeBefore; };
    return static_cast<double>(std::ranges::count_if(run.purchases, lowers));
}

}  // namespace

Figures MeasurePacing() {
    const Runs runs = PlayEverySeed(Recipes::Known);
    PrintTable(runs);
    const Runs guessed = PlayEverySeed(Recipes::Guessed);
    const auto steepest = [&](double Purchase::* clock) {
        return Most(runs, [&](const Playthrough& run) { return SteepestStep(run, clock); });
    };
    // A run that ends at exactly three days is not too soon.
    const auto endsTooSoon = [](const Playthrough& run) { return run.roadmapEnd < kFewestDays * kDay; };
    // Each is the worst of the seeds.
    return {{"the first cup, s", Most(runs, &Playthrough::firstCup), 5},
            {"the first plant, s", Most(runs, &Playthrough::firstPlant), 30},
            {"the lab, minutes", Most(runs, &Playthrough::lab) / 60, 20},
            {"nothing to afford in the first 10 minutes, s", Most(runs, &Playthrough::longestEarlyWait), 45},
            {"plants that lower income", Most(runs, PlantsThatLowerIncome), 0},
            {"a step against the longest before, game time", steepest(&Purchase::time), 4},
            {"a step against the longest before, time played", steepest(&Purchase::played), 4},
            {"the roadmap's earliest end, days", Least(runs, &Playthrough::roadmapEnd) / kDay},
            {"runs that end it within 3 days", static_cast<double>(std::ranges::count_if(runs, endsTooSoon)), 0},
            {"the roadmap's latest end, days", Most(runs, &Playthrough::roadmapEnd) / kDay, kMostDays},
            {"the last recipe, days", Most(runs, &Playthrough::recipesEnd) / kDay},
            {"recipes not reached", Most(runs, &Playthrough::recipesLeft), 0},
            {"buildings without a slot", Most(runs, &Playthrough::buildingsWithoutSlot), 0},
            {"guessing: the roadmap's latest end, days", Most(guessed, &Playthrough::roadmapEnd) / kDay, kMostDays},
            {"guessing: the last recipe, days", Most(guessed, &Playthrough::recipesEnd) / kDay},
            {"guessing: recipes not reached", Most(guessed, &Playthrough::recipesLeft), 0},
            {"guessing: plants that lower income", Most(guessed, PlantsThatLowerIncome)}};
}

}  // namespace Bench
