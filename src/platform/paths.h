#pragma once

#include <filesystem>

namespace Platform {

/// Where the player's garden is kept by default. Throws an Error when the user has no home.
std::filesystem::path DataFolder();

}  // namespace Platform
