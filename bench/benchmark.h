#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"

namespace Bench {

/// One measurement, and the most that it may be.
struct Figure {
    std::string name;
    double value = 0;
    std::optional<double> limit;
};

using Figures = std::vector<Figure>;

/// Calls of `operator new` so far.
std::size_t AllocationCount();
double ResidentMegabytes();

/// What this one call takes.
double MillisecondsOnce(Engine::FunctionRef<void()> work);
/// What one call takes, from the quickest of many batches, since all that a busy machine can do is add to it.
double Milliseconds(Engine::FunctionRef<void()> work);
/// The quotient of two such times, measured in turns, so that a busy moment of the machine slows both alike.
double TimesAsLong(Engine::FunctionRef<void()> work, Engine::FunctionRef<void()> against);
/// Heap allocations per call.
double Allocations(Engine::FunctionRef<void()> work);

Figures MeasureEngine();
Figures MeasureFramework();
Figures MeasureGame();
Figures MeasureStart();
/// Prints the pacing table as well.
Figures MeasurePacing();
Figures MeasureSoak();
Figures MeasureStore();
/// Time answers and a save that are built to be slow to read.
Figures MeasureHostile();

/// MeasureStart runs this program again with this option and a data folder, or with "" for a bare window.
constexpr std::string_view kStartOption = "--start";
/// Draws the first frame, and prints the resident memory in megabytes.
void StartAndReport(const std::string& dataFolder);

}  // namespace Bench
