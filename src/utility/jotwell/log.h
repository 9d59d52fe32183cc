#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"
#include "platform/stack_trace.h"

namespace JotwellLogger {

class Logger;

/// A record has one of these; a mask combines them.
enum class LogLevel : std::uint32_t { None = 0, Log = 1, Info = 2, Warn = 4, Error = 8, Fatal = 16 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool Overlap(LogLevel a, LogLevel b) {
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

std::string_view NameOf(LogLevel level);
std::string MessageOf(const std::exception_ptr& exception);

/// What a record carries besides its message; may be null.
using LogData = std::shared_ptr<const nlohmann::ordered_json>;

/// One record of the log.
struct Log {
    LogLevel level = LogLevel::Log;
    std::string message;
    /// Whether the outputs that print traces print this one.
    bool includeStackTrace = false;
    std::chrono::system_clock::time_point timestamp = std::chrono::system_clock::now();
    LogData data;
    Platform::StackTrace stackTrace;  ///< Filled in by the logger when empty.
    Engine::Handle<const Engine::Object> context;
    std::exception_ptr exception;
    const Logger* logger = nullptr;

    /// The calls, innermost first, without those of the log itself and of the standard library.
    std::string GetStackMessage(bool doubleNewLine) const;
};

}  // namespace JotwellLogger
