#pragma once

#include <filesystem>

namespace App {

/// The content folder of the source tree that this program was built from.
std::filesystem::path DefaultContentFolder();

/// Where the build put the atlases, sounds and fonts.
std::filesystem::path BakedFolder();

}  // namespace App
