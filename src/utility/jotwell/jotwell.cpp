/*
 * Joins the engine's log and the shared logger in both directions. An engine call reaches
 * JotwellEngineLogHandler through the bridge and becomes a record; EngineConsoleTransport then
 * writes records to the bridge's console, which calls the earlier handler directly, so they do not
 * come round again. The logger sits in an optional that first use fills and Stop empties.
 */
#include "utility/jotwell/jotwell.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/scene/stage.h"

namespace JotwellLogger {

namespace {

std::optional<Logger>& TheLogger() {
    static std::optional<Logger> logger;
    return logger;
}

LogLevel LevelOf(Platform::LogLevel type) {
    if (type == Platform::LogLevel::Error) return LogLevel::Error;
    return type == Platform::LogLevel::Warning ? LogLevel::Warn : LogLevel::Log;
}

// What is not Log, Info or Warn comes out as Error, so Fatal does too.
Platform::LogLevel EngineTypeOf(LogLevel level) {
    if (level == LogLevel::Log || level == LogLevel::Info) return Platform::LogLevel::Info;
    return level == LogLevel::Warn ? Platform::LogLevel::Warning : Platform::LogLevel::Error;
}

// A string is shown without JSON quotes; other data is dumped on one line, with invalid UTF-8
// replaced instead of throwing.
std::string TextOf(const LogData& data) {
    if (!data) return {};
    if (data->is_string()) return data->get<std::string>();
    return data->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void JotwellEngineLogHandler::LogFormat(const LogFormatArgs& call) {
    logger_.Log({.level = LevelOf(call.logType),
                 .message = Engine::Format(call.format, call.args),
                 .includeStackTrace = call.logType == Platform::LogLevel::Error,
                 .context = call.context});
}

void JotwellEngineLogHandler::LogException(const LogExceptionArgs& call) {
    logger_.Log({.level = LogLevel::Error,
                 .message = MessageOf(call.exception),
                 .includeStackTrace = true,
                 .context = call.context,
                 .exception = call.exception});
}

void EngineConsoleTransport::Log(const JotwellLogger::Log& record) {
    if (record.exception) return console_.LogException({record.exception, record.context.get()});
    const std::string text = record.message + " " + TextOf(record.data);
    console_.LogFormat({EngineTypeOf(record.level), record.context.get(), "{0}", {&text, 1}});
}

}  // namespace JotwellLogger

using namespace JotwellLogger;

Logger& Jotwell::logger() {
    if (TheLogger()) return *TheLogger();
    // Built in place, because the handler registered below keeps a reference to it.
    Logger& started = TheLogger().emplace(Logger::Transports(), Engine::Stage::Current().options().contentFolder);
    started.AddTransport(std::make_shared<EngineConsoleTransport>(EngineLogBridge::instance().console));
    EngineLogBridge::RegisterHandler(std::make_shared<JotwellEngineLogHandler>(started));
    started.Log("[Jotwell] Jotwell Initialized!");
    return started;
}

void Jotwell::Dispose() {
    if (TheLogger()) TheLogger()->Dispose();
}

void Jotwell::Stop() {
    Dispose();
    // The bridge goes first: its handler refers to the logger, which must outlive it.
    EngineLogBridge::Stop();
    TheLogger().reset();
}
