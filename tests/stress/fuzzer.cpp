// The entry points of libFuzzer:  steepwood_fuzzer --target=save [options of libFuzzer] CORPUS_FOLDER

#include <filesystem>
#include <fstream>
#include <span>

#include <fmt/format.h>

#include "tests/stress/fuzz_targets.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t mostBytes);

namespace {

constexpr std::string_view kTargetOption = "--target=";

/// Never destroyed: libFuzzer leaves through exit(), by when the statics that a game needs may be gone.
FuzzTarget* target = nullptr;

}  // namespace

// The target option has to come first and the corpus last.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    if (arguments.size() < 3 || !std::string_view(arguments[1]).starts_with(kTargetOption)) {
        fmt::print(stderr, "Usage: steepwood_fuzzer --target=save|time|language [options] CORPUS_FOLDER|FILE\n");
        std::exit(2);
    }
    // Skips the 9 characters of the option. An unknown name throws here.
    target = FuzzTarget::Named(arguments[1] + kTargetOption.size()).release();

    const std::filesystem::path corpus = arguments.back();
    // A single file is an input to replay, so no seeds are written.
    if (!std::filesystem::is_directory(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : target->Seeds()) std::ofstream(corpus / fmt::format("seed{}", ++number)) << seed;
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t mostBytes, unsigned seed) {
    Engine::Random random(seed);
    // Range leaves out its upper end, so one mutation in three is libFuzzer's own.
    if (random.Range(0, 3) == 0) return LLVMFuzzerMutate(data, size, mostBytes);
    // copy cuts the text at mostBytes and returns the length written, which is what libFuzzer
    // expects back.
    return target->Mutate({data, size}, random).copy(data, mostBytes);
}

// An exception is not caught here, so it ends the process and libFuzzer reports the input as a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target->Run({data, size});
    return 0;
}
