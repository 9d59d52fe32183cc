#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"

/// Overwrites, cuts or repeats a few bytes, or puts in a fragment that parsers find awkward.
std::string MutateBytes(std::string_view input, Engine::Random& random);

/// Changes a few values and keeps the syntax, which gets much further into a loader. Anything that is not JSON has its
/// bytes mutated instead.
std::string MutateJson(std::string_view input, Engine::Random& random);
