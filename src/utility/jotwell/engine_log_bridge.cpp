/*
 * Puts one handler into the platform's log and passes each call on to the registered handlers. The
 * constructor keeps the handler that was there before in console, whose methods call it directly,
 * so a registered handler can print through console without coming back to the bridge. The one
 * bridge lives in an optional: first use fills it, and Stop empties it, which runs the destructor
 * and reinstalls the earlier handler.
 */
#include "utility/jotwell/engine_log_bridge.h"

#include <optional>

#include "engine/core/format.h"
#include "utility/jotwell/log.h"

namespace {

std::optional<EngineLogBridge>& TheBridge() {
    static std::optional<EngineLogBridge> bridge;
    return bridge;
}

std::string Concerning(const Engine::Object* context, const std::string& text) {
    return context ? context->ToString() + ": " + text : text;
}

}  // namespace

void EngineConsole::LogFormat(const LogFormatArgs& call) {
    onLogFormat(call);
    if (logHandler) logHandler(call.logType, Concerning(call.context, Engine::Format(call.format, call.args)));
}

void EngineConsole::LogException(const LogExceptionArgs& call) {
    onLogException(call);
    if (!logHandler) return;
    logHandler(Platform::LogLevel::Error, Concerning(call.context, JotwellLogger::MessageOf(call.exception)));
}

EngineLogBridge::EngineLogBridge() {
    console.logHandler = Platform::Log::SetHandler([this](Platform::LogLevel level, std::string_view text) {
        const std::string argument(text);
        // The finished text goes in as an argument, not as the format, so braces in it are not
        // taken for placeholders.
        LogFormat({.logType = level, .format = "{0}", .args = {&argument, 1}});
    });
}

EngineLogBridge::~EngineLogBridge() {
    Platform::Log::SetHandler(console.logHandler);
}

EngineLogBridge& EngineLogBridge::instance() {
    return TheBridge() ? *TheBridge() : TheBridge().emplace();
}

void EngineLogBridge::Stop() {
    TheBridge().reset();
}

void EngineLogBridge::RegisterHandler(std::shared_ptr<ILogHandler> handler) {
    EngineLogBridge& bridge = instance();
    const std::scoped_lock lock(bridge.mutex_);
    bridge.handlers_.push_back(std::move(handler));
}

// Returns a copy, so the lock is free again before the handlers run.
std::vector<std::shared_ptr<ILogHandler>> EngineLogBridge::handlers() const {
    const std::scoped_lock lock(mutex_);
    return handlers_;
}

void EngineLogBridge::LogFormat(const LogFormatArgs& call) {
    for (const auto& handler : handlers()) handler->LogFormat(call);
}

void EngineLogBridge::LogException(const LogExceptionArgs& call) {
    for (const auto& handler : handlers()) handler->LogException(call);
}
