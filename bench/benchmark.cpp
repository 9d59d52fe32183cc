/*
 * Replaces the program's global allocation functions with counting ones and provides the clock,
 * memory and allocation readings that the benchmarks are built on. MillisecondsOnce times a single
 * run; Milliseconds and TimesAsLong hand it whole batches and keep the quickest, while Allocations
 * takes the counter's difference around one batch. The counter belongs to the whole process, so
 * what other threads allocate during a measurement is counted as well.
 */
#include "bench/benchmark.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>

#include <unistd.h>

namespace {

constexpr int kBatches = 200;
constexpr int kCallsPerBatch = 30;
constexpr double kMegabyte = 1e6;

std::atomic<std::size_t> allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which here would pass for a lack of memory and throw, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Bench {

std::size_t AllocationCount() {
    return allocations;
}

double ResidentMegabytes() {
    long size = 0;
    long residentPages = 0;
    // The second number in statm is the resident set in pages; the first is read just to get past
    // it. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double MillisecondsOnce(Engine::FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Milliseconds(Engine::FunctionRef<void()> work) {
    double quickest = std::numeric_limits<double>::infinity();
    // Timing 30 calls as one spreads the cost of reading the clock: a quickest batch of 3 ms gives
    // 0.1 ms a call.
    const auto runBatch = [&] {
        for (int i = 0; i < kCallsPerBatch; ++i) work();
    };
    for (int batch = 0; batch < kBatches; ++batch) quickest = std::min(quickest, MillisecondsOnce(runBatch));
    return quickest / kCallsPerBatch;
}

double TimesAsLong(Engine::FunctionRef<void()> work, Engine::FunctionRef<void()> against) {
    double quickest = std::numeric_limits<double>::infinity();
    double quickestAgainst = quickest;
    const auto batchOf = [](Engine::FunctionRef<void()> each) {
        return MillisecondsOnce([&] {
            for (int i = 0; i < kCallsPerBatch; ++i) each();
        });
    };
    for (int batch = 0; batch < kBatches; ++batch) {
        quickest = std::min(quickest, batchOf(work));
        quickestAgainst = std::min(quickestAgainst, batchOf(against));
    }
    // Both batches hold the same number of calls, so that number cancels out: 6 ms against 5 ms
    // gives 1.2.
    return quickest / quickestAgainst;
}

double Allocations(Engine::FunctionRef<void()> work) {
    const std::size_t before = AllocationCount();
    for (int i = 0; i < kCallsPerBatch; ++i) work();
    // An average, so it can be a fraction: 15 allocations in 30 calls give 0.5.
    return static_cast<double>(AllocationCount() - before) / kCallsPerBatch;
}

}  // namespace Bench
