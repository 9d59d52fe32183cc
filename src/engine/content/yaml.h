#pragma once

#include <string>
#include <string_view>

#include "engine/core/data_node.h"

namespace Engine {

/// Throws a ContentError for bad syntax or a repeated key. The nodes keep pointing at `file`.
DataNode ParseYaml(const std::string& text, std::string_view file);

}  // namespace Engine
