#pragma once

#include <filesystem>
#include <string>

#include "engine/core/data_node.h"

namespace Engine {

/// A baked sound, which content names by its path under content/sound/ without the extension.
struct AudioClip {
    static const AudioClip* Resolve(const DataNode& node);

    std::string name;
    std::filesystem::path file;
    double length = 0;  ///< In seconds.
};

}  // namespace Engine
