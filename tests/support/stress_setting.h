#pragma once

#include <cstdlib>
#include <string>

/// A count or a seed that scripts/stress sets in the environment, to turn the short form of a test into the long one.
inline int StressSetting(const char* variable, int shortForm) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : shortForm;
}
