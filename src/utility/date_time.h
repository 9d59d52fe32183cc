#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

using Platform::DateTime;
using Platform::TimeSpan;

/// Midnight of 1 January of year 1, from which stored times count their 100-nanosecond ticks.
inline constexpr DateTime kZeroDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kLastDateTime = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

constexpr std::int64_t ToTimeTicks(DateTime time) {
    return (time - kZeroDateTime).count();
}

/// As "2030-05-21T09:00:00.0000000Z".
std::string ToIso8601(DateTime time);
/// Reads a date and time with an optional fraction and an optional "Z" or offset; without either it is UTC.
std::optional<DateTime> ParseIso8601(std::string_view text);
