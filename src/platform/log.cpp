#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform {

namespace {

void WriteToStandardError(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

struct Sink {
    std::recursive_mutex mutex;  // A handler may log.
    Log::Handler handler = WriteToStandardError;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(TheSink().mutex);
    if (TheSink().handler) TheSink().handler(level, text);
}

Log::Handler Log::SetHandler(Handler handler) {
    const std::scoped_lock lock(TheSink().mutex);
    return std::exchange(TheSink().handler, std::move(handler));
}

}  // namespace Platform
