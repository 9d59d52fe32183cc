// Runs the benchmarks that the command line names, or all of them, and fails if a figure misses its limit.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "bench/benchmark.h"
#include "platform/log.h"

namespace {

// `measure` takes nothing and returns all its figures at once, so a benchmark's rows are printed
// only after it has run to its end.
struct Benchmark {
    std::string_view name;
    Bench::Figures (*measure)();
};

constexpr std::array kBenchmarks = {
    Benchmark{"engine", Bench::MeasureEngine},   Benchmark{"framework", Bench::MeasureFramework},
    Benchmark{"game", Bench::MeasureGame},       Benchmark{"start", Bench::MeasureStart},
    Benchmark{"pacing", Bench::MeasurePacing},   Benchmark{"soak", Bench::MeasureSoak},
    Benchmark{"hostile", Bench::MeasureHostile}, Benchmark{"store", Bench::MeasureStore},
};

/// Answers whether every figure kept its limit.
bool Report(const Benchmark& benchmark) {
    bool allKept = true;
    fmt::print("{:<56}{:>10}{:>10}\n", benchmark.name, "figure", "limit");
    for (const auto& [name, value, limit] : benchmark.measure()) {
        // A figure without a limit is only informative and cannot fail. A value equal to its limit
        // still keeps it, so a limit of 0 accepts 0 and refuses 1.
        const bool kept = !limit || value <= *limit;
        const std::string verdict = limit ? fmt::format("{:>10}  {}", *limit, kept ? "ok" : "MISSED") : "";
        fmt::print("  {:<54}{:>10.4f}{}\n", name, value, verdict);
        allKept &= kept;
    }
    return allKept;
}

}  // namespace

int main(int argc, char** argv) {
    // RunOnce in the start benchmark spawns this same program with the option and a folder, and
    // reads the answer from standard output. This therefore comes before the names are looked up
    // and before any table is printed.
    if (argc == 3 && argv[1] == Bench::kStartOption) {
        Bench::StartAndReport(argv[2]);
        return EXIT_SUCCESS;
    }

    std::vector<Benchmark> chosen;
    // Every name is looked up before anything is measured, so a misspelt last name fails at once.
    // A name given twice is run twice.
    for (const std::string_view name : std::vector(argv + 1, argv + argc)) {
        const auto* found = std::ranges::find(kBenchmarks, name, &Benchmark::name);
        if (found == kBenchmarks.end()) {
            fmt::print(stderr, "There is no benchmark '{}'. There are:\n", name);
            for (const Benchmark& known : kBenchmarks) fmt::print(stderr, "  {}\n", known.name);
            return EXIT_FAILURE;
        }
        chosen.push_back(*found);
    }
    if (chosen.empty()) chosen.assign(kBenchmarks.begin(), kBenchmarks.end());

    // The agent's analytics events would bury the figures.
    Platform::Log::SetHandler([](Platform::LogLevel level, std::string_view text) {
        if (level != Platform::LogLevel::Info) fmt::print(stderr, "{}\n", text);
    });
    bool allKept = true;
    // `&=` calls Report whatever came before, so one miss does not hide the later benchmarks.
    for (const Benchmark& benchmark : chosen) allKept &= Report(benchmark);
    return allKept ? EXIT_SUCCESS : EXIT_FAILURE;
}
