#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace App {

/// What the command line asks for.
struct Options {
    std::optional<std::filesystem::path> dataFolder;
    std::filesystem::path contentFolder;
    std::optional<Engine::Vec2i> windowSize;
    std::uint64_t seed = 0;
    bool overlay = false;
    /// In place of those in the content, unless empty.
    std::vector<std::string> timeHosts;
};

/// The program has answered or complained, and ends with this status.
struct Exit {
    int status = 0;
};

std::variant<Options, Exit> ParseOptions(int argc, const char* const* argv);

}  // namespace App
