#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform {

namespace {

void WriteToStandardError(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    const std::string line = fmt::format("{}{}\n", prefix, Log::Printable(text));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// In UTF-8 the controls from U+0080 to U+009F are 0xc2 followed by 0x80 to 0x9f.
bool StartsSecondControl(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xc2 && at + 1 < text.size() &&
           (static_cast<unsigned char>(text[at + 1]) & 0xe0) == 0x80;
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

std::string Log::Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (StartsSecondControl(text, i)) {
            printable += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        } else if (byte == '\n') {
            printable += "\\n";
        } else if (byte == '\r') {
            printable += "\\r";
        } else if (byte == '\t') {
            printable += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            printable += fmt::format("\\x{:02x}", byte);
        } else {
            printable += text[i];
        }
    }
    return printable;
}

Log::Handler Log::SetHandler(Handler handler) {
    const std::scoped_lock lock(TheSink().mutex);
    return std::exchange(TheSink().handler, std::move(handler));
}

}  // namespace Platform
