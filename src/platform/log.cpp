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

/// The length of the well-formed UTF-8 sequence that starts at `at`, or 0: a stray, overlong or cut short sequence, or
/// one for a surrogate or beyond U+10FFFF.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // The second byte's range is narrower after these leads.
    const unsigned char lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    if (byte(at + 1) < lowest || byte(at + 1) > highest) return 0;
    for (std::size_t i = at + 2; i < at + length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    return length;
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
        const std::size_t length = byte < 0x80 ? 1 : SequenceAt(text, i);
        if (byte == '\n') {
            printable += "\\n";
        } else if (byte == '\r') {
            printable += "\\r";
        } else if (byte == '\t') {
            printable += "\\t";
        } else if (byte < 0x20 || byte == 0x7f || length == 0) {
            // So is a byte that is not UTF-8: a terminal that reads bytes takes 0x80 to 0x9f for controls, and 0x9b
            // for the start of an escape.
            printable += fmt::format("\\x{:02x}", byte);
        } else if (byte == 0xc2 && static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // The controls from U+0080 to U+009F.
            printable += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        } else {
            printable.append(text.substr(i, length));
            i += length - 1;
        }
    }
    return printable;
}

Log::Handler Log::SetHandler(Handler handler) {
    const std::scoped_lock lock(TheSink().mutex);
    return std::exchange(TheSink().handler, std::move(handler));
}

}  // namespace Platform
