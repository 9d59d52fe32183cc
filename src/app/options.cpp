/*
 * Turns the command line into Options, or into an Exit when the program should end at once. The
 * options' callbacks write into one Options object while the parser runs, and ParseSize and
 * ParseSeed check the texts that need more than a type. What they throw is caught together with
 * the parser's own errors, so every complaint is printed in the same way.
 */
#include "app/options.h"

#include <charconv>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/folders.h"

namespace App {

namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

Engine::Vec2i ParseSize(const std::string& text) {
    Engine::Vec2i size(0);
    char cross = 0;
    std::istringstream stream(text);
    // Without noskipws, "540 x 960" would pass, since the stream skips spaces by default.
    stream >> std::noskipws >> size.x >> cross >> size.y;
    // Reaching the end refuses leftovers, as in "540x960px". The clamp changes a size with either
    // side outside 64 to 8192, so 540x10 becomes 540x64, differs and is refused.
    if (stream && stream.eof() && cross == 'x' && glm::clamp(size, kShortestSide, kLongestSide) == size) return size;
    throw CLI::ValidationError("--size", fmt::format("expected a size such as 540x960, {} to {} a side, not '{}'",
                                                     kShortestSide, kLongestSide, text));
}

/// Only digits, and within range: a number too large would otherwise stand for the largest, and "-1" for it too.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // Both checks are needed: "12a" parses without an error but stops before the end, while an
    // empty text is an error by itself.
    if (error == std::errc() && stop == end) return seed;
    throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 to {}, not '{}'",
                                                     std::numeric_limits<std::uint64_t>::max(), text));
}

}  // namespace

std::variant<Options, Exit> ParseOptions(int argc, const char* const* argv) {
    // These defaults hold unless an option replaces them, so without --seed each start draws a new
    // one.
    Options options{.contentFolder = DefaultContentFolder(), .seed = std::random_device{}()};

    CLI::App parser("Steepwood: a tea garden run by gnomes.", "steepwood");
    parser
        .add_option_function<std::string>(
            "--data-dir",
            [&](const std::string& folder) {
                // An empty path would quietly save into whatever folder the game happens to be started from.
                if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder, not an empty text");
                options.dataFolder = folder;
            },
            "Where the garden is saved (default: your XDG data folder)")
        ->option_text("DIR");
    // The parser itself refuses a content folder that does not exist. The data folder above has no
    // such check.
    parser
        .add_option_function<std::string>(
            "--content", [&](const std::string& folder) { options.contentFolder = folder; },
            "Where the configuration, templates and texts are read from")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { options.windowSize = ParseSize(size); },
            "The window's size (default: 9:16, to fit the screen)")
        ->option_text("WxH");
    parser.add_flag("--overlay", options.overlay, "Shows the developer overlay");
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& seed) { options.seed = ParseSeed(seed); }, "Makes chance repeat itself")
        ->option_text("N");
    // A vector option would otherwise also swallow the words that follow it. Each --time-host
    // takes one value, so three services need the option three times.
    parser
        .add_option("--time-host", options.timeHosts,
                    "A time service: once for all three providers, or three times for one each")
        ->allow_extra_args(false)
        ->option_text("URL");

    try {
        parser.parse(argc, argv);
        // None, one and three pass. The check sits inside the try block so that its error is
        // reported like the others.
        if (options.timeHosts.size() == 2 || options.timeHosts.size() > 3) {
            throw CLI::ValidationError("--time-host", "give it once or three times");
        }
    } catch (const CLI::ParseError& error) {
        // The help request arrives here too, as the library throws it as a ParseError. `exit`
        // prints the help or the complaint and returns the status, which is 0 for help.
        return Exit{parser.exit(error)};
    }
    return options;
}

}  // namespace App
