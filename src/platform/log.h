#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

/// The log of the process, which any thread may write to. It goes to the standard error, one line a record, unless a
/// handler is set.
class Log {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view text);
    /// The text with NUL and every other control character written as an escape such as "\n" or "\x1b", and so is each
    /// byte that is not well-formed UTF-8, so that text from a save, a content file or a server can neither cut a
    /// record short nor start one of its own.
    static std::string Printable(std::string_view text);
    /// Answers the handler that was set before.
    static Handler SetHandler(Handler handler);
};

}  // namespace Platform
