#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// The known name that the fewest typing mistakes would turn into `typo`; empty when none is known.
std::string NearestName(std::string_view typo, std::span<const std::string> known);

}  // namespace Engine
